/*
 * Builds four small list editors in three orange frames and saves each list to its own file as
 * soon as it changes. Arrays indexed by the same n tie a list, its box, its button, its
 * EditeurPropositions and its file together. Typing goes through enregistrer, reached from the
 * button or from Enter; deletions go through eventFilter; both end in ecrire, which rewrites the
 * file of list n. chargement must have filled the editors before a change is made, since a write
 * puts out the rows then in the editor.
 */
#include "PropSanitAdministration.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include "Champs.h"
#include "Chemins.h"
#include "Conversions.h"
#include "Messages.h"
#include "Partage.h"
#include "PropExplStyle.h"
#include "Texte.h"
#include "NomsFenetres.h"

namespace korvel::references {
namespace {

// A frame of the window: orange, its caption blue italic.
QGroupBox* cadreAdministration(QWidget* parent, const char* nom, const QString& titre, int haut, int hauteur) {
  auto* c = new QGroupBox(titre, parent);
  c->setObjectName(QLatin1String(nom));
  peindreCadreExpl(c, kOrangeCadre, kBleuTitre, false);
  ui::placerControle(c, 0, haut, 4575, hauteur);
  return c;
}

// The label takes the larger of the planned width and the width of its text, so that a wider font
// does not cut the caption. The constructor reads the resulting geometry to place the box beside
// it.
QLabel* etiquetteAdministration(QWidget* cadre, const QString& nom, const QString& texte, int gauche, int haut,
                                int largeur) {
  auto* l = new QLabel(texte, cadre);
  l->setObjectName(nom);
  peindreEtiquetteExpl(l);
  l->setGeometry(ui::twipsEnPixels(gauche), ui::twipsEnPixels(haut),
                 std::max(ui::twipsEnPixels(largeur), ui::largeurLegende(l, texte)), ui::twipsEnPixels(255));
  return l;
}

}  // namespace

// n indexes the table unchecked and must lie between 0 and 3. The order of the files is the list
// numbering used by the window, and by the digit that callers put in FormAppelante: 2 gives
// chemins::Unites.
const char* PropSanitAdministration::fichier(int n) {
  static const char* const fichiers[kListes] = {chemins::ModeAdministration, chemins::Conditionnement, chemins::Unites,
                                                chemins::UnitesPar};
  return fichiers[n];
}

PropSanitAdministration::PropSanitAdministration(QWidget* parent) : ui::Feuille(parent) {
  setObjectName(ui::noms::kPropSanitAdministration);
  setWindowTitle(kTitreAdministration);
  ui::colorerFond(this, kOrangeCadre);

  QGroupBox* cadres[3] = {cadreAdministration(this, "Frame1", QString(), 0, 3495),
                          cadreAdministration(this, "Frame2", QStringLiteral("Conditionnement"), 3600, 3495),
                          cadreAdministration(this, "PropMedicFrame4", QStringLiteral("Unités par"), 7200, 1335)};
  // Where each list's controls lie in its frame (twips): list, label, box, button.
  struct Place {
    int cadre;
    int listeG, listeH, listeL, listeHt;
    const char* nomEtiquette;
    QString etiquette;
    int etiqG, etiqH, etiqL;
    int boiteG, boiteH, boiteL;
    int boutonG, boutonH;
  };
  // Lists 2 and 3 share the third frame, side by side: list 2 runs from 240 to 240 + 1095 = 1335
  // twips across, and list 3 starts at 2280. Positions count from the frame's own corner, since
  // the controls are children of the frame.
  const Place places[kListes] = {
      {0, 720, 360, 3000, 2595, "Label_0", QStringLiteral(" Intitulé"), 360, 3120, 735, 1080, 3120, 2640, 4080, 3000},
      {1, 720, 360, 3000, 2595, "Label2", QStringLiteral(" Intitulé"), 360, 3120, 735, 1080, 3120, 2640, 4080, 3000},
      {2, 240, 240, 1095, 645, "Label_1", QStringLiteral(" Unité"), 120, 960, 615, 720, 960, 600, 1440, 840},
      {2, 2280, 240, 1695, 645, "PropMedicLabel4_1", QStringLiteral(" par"), 2280, 960, 375, 2640, 960, 1335, 4080,
       840},
  };
  const QFont police = policeExpl(this);
  for (int n = 0; n < kListes; ++n) {
    const Place& pl = places[n];
    QWidget* cadre = cadres[pl.cadre];
    auto* liste = new QListWidget(cadre);
    liste->setObjectName(QStringLiteral("List_%1").arg(n));
    liste->setFont(police);
    ui::placerControle(liste, pl.listeG, pl.listeH, pl.listeL, pl.listeHt);
    QLabel* etiquette = etiquetteAdministration(cadre, QString::fromLatin1(pl.nomEtiquette), pl.etiquette, pl.etiqG,
                                                pl.etiqH, pl.etiqL);
    auto* boite = new QLineEdit(cadre);
    boite->setObjectName(QStringLiteral("Text_%1").arg(n));
    boite->setFont(police);
    // The box stays after its label when the label had to widen.
    boite->setGeometry(std::max(ui::twipsEnPixels(pl.boiteG), etiquette->geometry().right() + 1),
                       ui::twipsEnPixels(pl.boiteH), ui::twipsEnPixels(pl.boiteL), ui::twipsEnPixels(285));
    auto* bouton = new QPushButton(QStringLiteral("OK"), cadre);
    bouton->setObjectName(QStringLiteral("Command_%1").arg(n));
    bouton->setFont(police);
    bouton->setGeometry(ui::twipsEnPixels(pl.boutonG), ui::twipsEnPixels(pl.boutonH),
                        std::max(ui::twipsEnPixels(375), ui::largeurLegende(bouton, bouton->text())),
                        ui::twipsEnPixels(375));
    listes_[n] = liste;
    boites_[n] = boite;
    boutons_[n] = bouton;

    ui::ReglesEditeur regles;
    regles.libelleNu = true;  // the box's Enter is the window's own (below)
    editeurs_[n] = new ui::EditeurPropositions(liste, boite, nullptr, regles);
    connect(bouton, &QPushButton::clicked, this, [this, n] { enregistrer(n); });
    // Enter adds or changes the row (and writes the list); after an addition the focus moves on
    // to the frame's "OK", after a refusal or a modification it stays in the box.
    ui::equiper(boite)->surTouche([this, n](int cle) {
      if (cle != Qt::Key_Return && cle != Qt::Key_Enter) return false;
      // The mode is read before enregistrer, which can end a modification; read afterwards, the
      // flag could no longer tell an addition from a change.
      const bool ajout = !editeurs_[n]->modele().EnModification;
      if (enregistrer(n, true) && ajout) ui::donnerFocus(boutons_[n]);
      return true;
    });
    ui::installerChampTexte(boite);
    // The flags are the window's: a press or a double-click in one list ends what another list
    // had under way.
    liste->viewport()->installEventFilter(this);
    // Mouse events reach the viewport and key events the list itself, so eventFilter has to watch
    // both objects.
    liste->installEventFilter(this);
  }
  // Tab goes Text_0, Command_0, Text_1 and so on to Command_3, then List_0 to List_3.
  for (int n = 0; n < kListes; ++n) {
    setTabOrder(boites_[n], boutons_[n]);
    if (n + 1 < kListes) setTabOrder(boutons_[n], boites_[n + 1]);
  }
  setTabOrder(boutons_[kListes - 1], listes_[0]);
  for (int n = 1; n < kListes; ++n) setTabOrder(listes_[n - 1], listes_[n]);
  setFixedSize(ui::twipsEnPixels(4620), ui::twipsEnPixels(8565));
}

void PropSanitAdministration::chargement() {
  for (int n = 0; n < kListes; ++n)
    editeurs_[n]->ChargerListeCodifiee(fichier(n), n == 0 ? FinDeListe::SousZero : FinDeListe::CaractereNul);
  MettreAuPremierPlan(4245, 1035, 4620, 8565);
}

// The caller's name must be kAppelAdministration plus exactly one character:
// "PropSanitAdministration2" gives n = 2 and puts the focus in Text_2. digitValue gives -1 for a
// non-digit, which the range test drops. FormAppelante is left as it is, because enregistrer reads
// it later to decide on closing.
bool PropSanitAdministration::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) {
    const QString& appel = partage::FormAppelante;
    if (appel.size() == kAppelAdministration.size() + 1 && appel.startsWith(kAppelAdministration)) {
      const int n = appel.back().digitValue();
      if (n >= 0 && n < kListes) ui::donnerFocus(boites_[n]);
    }
  }
  return ui::Feuille::event(e);
}

bool PropSanitAdministration::eventFilter(QObject* objet, QEvent* e) {
  for (int n = 0; n < kListes; ++n) {
    if (objet == listes_[n]->viewport() &&
        (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)) {
      for (int m = 0; m < kListes; ++m)
        if (m != n) {
          editeurs_[m]->modele().EnModification = false;
          editeurs_[m]->modele().LigneChoisie = false;
        }
      // False lets the list go on with its own handling of the click.
      return false;
    }
    if (objet == listes_[n] && e->type() == QEvent::KeyPress) {
      // A deletion is an accepted change: the list is written at once.
      const int avant = editeurs_[n]->modele().taille();
      if (!editeurs_[n]->SupprimerProposition(static_cast<QKeyEvent*>(e)->key())) return false;
      if (editeurs_[n]->modele().taille() != avant) ecrire(n);
      return true;
    }
  }
  return ui::Feuille::eventFilter(objet, e);
}

bool PropSanitAdministration::enregistrer(int n, bool parEntree) {
  ui::EditeurPropositions* ed = editeurs_[n];
  QLineEdit* boite = boites_[n];
  const std::string saisi = boite->text().toStdString();
  // The modes end their list at a first character below "0": such a label would hide every row
  // after it. The three other lists end only at a zero byte, which cannot be typed.
  const RefusLibelle refus = n == 0 ? controlerLibelle(saisi)
                                    : (rogner(saisi).empty() ? RefusLibelle::Vide : RefusLibelle::Aucun);
  // An empty label, or for list 0 one that starts below "0", is turned away with the same message
  // before the file is written.
  if (refus != RefusLibelle::Aucun) {
    ed->refuser(ui::kMessageIntituleVide, boite);
    return false;
  }
  LigneProposition ligne{libelleAStocker(saisi)};
  if (ed->modele().EnModification) {
    ed->finirModification(ed->confirmerModification(), ligne);
    ui::donnerFocus(boite);
  } else {
    // An addition is compared with the rows already listed; a duplicate clears the box and returns
    // before ecrire, so rows and file stay as they were.
    if (ligneDejaListee(ed->lignes(), saisi)) {
      ui::bip();
      ui::erreur(this, ui::kMessageLibelleExistant, ui::kTitreEnregistrement);
      boite->clear();
      ui::donnerFocus(boite);
      return false;
    }
    ed->ajouterLigne(std::move(ligne));
  }
  ecrire(n);
  // The prefix test ignores the digit. Enter passes parEntree and keeps the window open, so the
  // key handler can still move the focus to the button after this returns.
  if (!parEntree && partage::FormAppelante.startsWith(kAppelAdministration)) ui::FermerFenetre(this);
  return true;
}

void PropSanitAdministration::ecrire(int n) {
  if (const Resultat r = editeurs_[n]->EcrireListeCodifiee(fichier(n), kListeLibelles); !r) ui::erreur(this, q(r.message));
}

}  // namespace korvel::references
