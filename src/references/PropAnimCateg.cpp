#include "PropAnimCateg.h"

#include <QLineEdit>
#include <QPointer>

#include "Champs.h"
#include "Chemins.h"
#include "EditeursListes.h"
#include "Messages.h"
#include "PropExplStyle.h"
#include "Texte.h"
#include "NomsFenetres.h"

namespace korvel::references {
namespace {

ui::DessinEditeurListe dessinCategories() {
  ui::DessinEditeurListe d;
  d.titre = QStringLiteral("Catégories ovines");
  d.liste = chemins::Categories;
  d.forme = kListeCodifiee;
  d.cadre = kOrangeCadre;
  d.etiquette = kOrangeEtiquette;
  d.gaucheTwips = 645;
  d.hautTwips = 4035;
  d.regles.lignes = ui::LignesEditeur::LibellesEtCodes;
  d.regles.suppressionSansClic = true;
  d.regles.questionAttention = true;
  d.regles.focusReste = true;
  d.regles.libelleNu = true;
  // An orange band with no caption before the coefficient box.
  d.legendeCode = QString();
  d.largeurLegendeCode = 975;
  d.gaucheCode = 1080;
  d.largeurCode = 480;
  d.longueurCode = 4;
  // The categories editor is in the list it brings back; it passes itself over.
  d.editeursReaffiches = ui::kEditeursPropAnim;
  return d;
}

std::string texteBoite(const QLineEdit* b) { return b->text().toStdString(); }

}  // namespace

ui::FrappeCode FiltrerCoefficient(int caractere) {
  if (caractere == 13) return {0, true};
  if (caractere == ',') return {'.'};
  if (caractere == '.' || (caractere >= '0' && caractere <= '9')) return {caractere};
  return {0, false, true};
}

bool coefficientAdmis(const QString& texte) { return valeurNumerique(texte.toStdString()) <= 1; }

PropAnimCateg::PropAnimCateg(QWidget* parent) : ui::EditeurListe(dessinCategories(), parent) {
  setObjectName(ui::noms::kPropAnimCateg);
  editeur()->setEnregistrement([this] { return Enregistrer(); });

  QLineEdit* coef = code();
  ui::ReglesChamp* r = ui::equiper(coef);
  // Enter saves with the box as typed, then moves on (Enter as Tab below), and only then does the
  // range check of the leaving run: a modification confirmed by Enter stores what was typed.
  r->surTouche([this, coef](int cle) {
    if (cle != Qt::Key_Return && cle != Qt::Key_Enter) return false;
    QPointer<QLineEdit> boite = coef;
    const bool accepte = Enregistrer();
    return !accepte || !boite || !boite->isVisible();
  });
  ui::installerChampTexte(coef);
  r->surCaractere([coef](int& c) {
    const ui::FrappeCode f = FiltrerCoefficient(c);
    if (f.viderBoite) coef->clear();
    c = f.caractere;
  });
  r->surSortie([coef] {
    if (coefficientAdmis(coef->text())) return;
    ui::bip();
    coef->clear();
  });
}

bool PropAnimCateg::Enregistrer() {
  ui::EditeurPropositions* e = editeur();
  QLineEdit* coef = code();
  if (valeurNumerique(texteBoite(coef)) == 0) {
    e->refuser(kMessageCoefficientVide, coef);
    return false;
  }
  if (e->modele().EnModification) {
    // A label that would end the list when the file is next read is refused like a blank one.
    const std::string libelle = texteBoite(texte());
    if (controlerLibelle(libelle) != RefusLibelle::Aucun) {
      e->refuser(ui::kMessageIntituleVide, texte());
      return false;
    }
    const LigneProposition nouvelle{libelleAStocker(libelle), texteBoite(coef)};
    e->finirModification(e->confirmerModification(), nouvelle);
    return true;
  }
  // Nothing is ever added: opened by a "+" button, the save closes the window, which writes the file.
  e->fermerSiAppele(objectName());
  return true;
}

}  // namespace korvel::references
