/*
 * Shows the next order number in a small window and lets the user replace it. Loading fills the
 * box from the stored number; the button only checks the text, sets enregistre_ and closes the
 * window; the writing is done in dechargement(), which that flag steers.
 */
#include "PropAnimBoucles.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include "Champs.h"
#include "Conversions.h"
#include "EditeursListes.h"
#include "Messages.h"
#include "NumeroBoucles.h"
#include "PropExplStyle.h"
#include "NomsFenetres.h"

namespace korvel::references {

PropAnimBoucles::PropAnimBoucles(QWidget* parent) : ui::Feuille(parent) {
  setObjectName(ui::noms::kPropAnimBoucles);
  setWindowTitle(QStringLiteral("Boucles d'identification"));
  setWindowFlag(Qt::WindowMinimizeButtonHint, false);
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  setFont(policeExpl(this));

  auto* cadre = new QGroupBox(this);
  cadre->setObjectName(QStringLiteral("Frame1"));
  peindreCadreExpl(cadre, kOrangeCadre, kBleuTitre);

  auto* legende = new QLabel(QStringLiteral(" Prochain Numéro d'ordre"), cadre);
  legende->setObjectName(QStringLiteral("Label1"));
  peindreEtiquetteExpl(legende);
  ui::placerControle(legende, 240, 360, 2415, 255);
  legende->resize(std::max(legende->width(), ui::largeurLegende(legende, legende->text())), legende->height());

  numero_ = new QLineEdit(cadre);
  numero_->setObjectName(QStringLiteral("Text1"));
  numero_->setFont(policeExpl(this));
  numero_->setMaxLength(5);
  // The box starts after the label when the font has widened it. At 15 twips to the pixel an
  // unwidened label starts at 16 and is 161 wide, so the box starts at 177 rather than 176;
  // right() is the last pixel inside, hence the + 1.
  const int gauche = std::max(ui::twipsEnPixels(2640), legende->geometry().right() + 1);
  const int utile = numero_->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12;
  numero_->setGeometry(gauche, ui::twipsEnPixels(360), std::max(ui::twipsEnPixels(600), utile), ui::twipsEnPixels(285));
  // The box keeps its editing colours once it had the focus; Enter moves on; digits only, any
  // other key (Backspace included) empties it.
  ui::ReglesChamp* r = ui::equiper(numero_);
  r->surEntree([this] { ui::ColorerChampActif(numero_); });
  r->surTouche([this](int cle) { return ui::EntreeCommeTab(numero_, cle); });
  r->surCaractere([this](int& c) {
    const ui::Frappe f = ui::FiltrerChiffres(c);
    if (f.viderBoite) numero_->clear();
    c = f.caractere;
  });

  auto* bouton = new QPushButton(QStringLiteral("Enregistrer"), cadre);
  bouton->setObjectName(QStringLiteral("Command1"));
  const int largeurBouton = std::max(ui::twipsEnPixels(1095), ui::largeurLegende(bouton, bouton->text()));
  // The button's right edge follows the box when the box reaches further, and its left edge is
  // then counted back from there.
  const int droite = std::max(ui::twipsEnPixels(2160) + largeurBouton, numero_->geometry().right() + 1);
  bouton->setGeometry(droite - largeurBouton, ui::twipsEnPixels(840), largeurBouton, ui::twipsEnPixels(375));
  connect(bouton, &QPushButton::clicked, this, [this] { Enregistrer(); });

  lus_ = new QListWidget(cadre);
  lus_->setObjectName(QStringLiteral("List1"));
  lus_->hide();

  const int largeur = std::max(ui::twipsEnPixels(3480), numero_->geometry().right() + ui::twipsEnPixels(240));
  setFixedSize(largeur, ui::twipsEnPixels(1380));
  // The frame is taller than the window, so its bottom edge stays out of view.
  cadre->setGeometry(0, 0, largeur, ui::twipsEnPixels(3015));
}

void PropAnimBoucles::chargement() {
  MettreAuPremierPlan(2850, 7035, 3480, 1380);
  // Reset at each loading, so that a save made earlier cannot make a later plain closing write the
  // number.
  enregistre_ = false;
  lus_->clear();
  const std::optional<long> stocke = lireNumeroBoucle();
  // The hidden list gets one row with the number as read, or stays empty when there was none.
  if (stocke) lus_->addItem(q(texteNumeroBoucle(stocke)));
  numero_->setText(q(texteNumeroBoucle(stocke)));
}

void PropAnimBoucles::Enregistrer() {
  if (!numeroBoucleCorrect(numero_->text().toStdString())) {
    ui::bip();
    ui::erreur(this, kMessageNumeroOrdre, QStringLiteral("Enregistrement"));
    numero_->setFocus(Qt::OtherFocusReason);
    return;
  }
  // Set before the closing, because dechargement() reads it; a refused number returns above with
  // the window still open and the flag still false.
  enregistre_ = true;
  ui::FermerFenetre(this);
}

void PropAnimBoucles::dechargement() {
  // Closed without a save, the window writes nothing and does not call the other editors back.
  if (!enregistre_) return;
  // The text is taken from the box again, already checked by Enregistrer(). A failed write is
  // reported, and the editors are still brought back afterwards.
  if (const Resultat res = ecrireNumeroBoucle(numero_->text().toStdString()); !res) ui::erreur(this, q(res.message));
  // Eight names: the plan editor is not among those brought back.
  ui::ReafficherEditeursPropAnim(
      {ui::noms::kPropAnimCateg, ui::noms::kPropAnimEspeces, ui::noms::kPropAnimLots,
       ui::noms::kPropAnimRaces, ui::noms::kPropAnimReproMales, ui::noms::kPropAnimReproFem,
       ui::noms::kPropAnimBoucles, ui::noms::kPropAnimViande},
      objectName());
}

}  // namespace korvel::references
