/*
 * Lets the user record a health intervention on a building by picking from two lists and filling
 * in a date, a cost and an observation. A double-click copies a row's text into a grey box, and
 * the save reads those boxes, not the lists' current rows. The lists are read again when the
 * window is activated and its return tracker agrees, so additions made elsewhere can appear. The
 * save hands the raw texts to the register's write function, and the sheet closes only if that
 * succeeds.
 */
#include "FenetresTypes.h"
#include "SanitaireBatEnr.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextEdit>
#include <algorithm>

#include "BoiteMasquee.h"
#include "Calendrier.h"
#include "Champs.h"
#include "Conversions.h"
#include "InterventionsBatiments.h"
#include "Messages.h"
#include "RetourFenetre.h"
#include "SanitaireBatiments.h"

namespace korvel::sanitaire {
namespace {

// Sizes are in twips, 1440 to the inch: the width of 8640 is six inches, or 576 pixels at 96 dpi.
// The top of 330 serves only for the first placement, since chargement then moves the sheet down
// to kHautPlaceBatEnr.
constexpr int kGaucheBatEnr = 45, kHautBatEnr = 330, kLargeurBatEnr = 8640, kHauteurBatEnr = 5310;
// The sheet stands low on the screen, under the list of interventions.
constexpr int kHautPlaceBatEnr = 5000;
const QColor kFondBatEnr(179, 200, 227);
const QColor kFondEtiquetteBatEnr(0, 0, 128);
const QColor kFondCadreBatEnr(0, 130, 190);
const QColor kGrisBatEnr(224, 224, 224);

QLabel* etiquetteBatEnr(QWidget* parent, const QString& nom, const QString& texte, int gauche, int haut, int largeur) {
  QLabel* l = ui::etiquetteGrasse(parent, nom, texte, kFondEtiquetteBatEnr);
  ui::placerSelonLegende(l, gauche, haut, largeur, 255, texte);
  return l;
}

QGroupBox* cadreBatEnr(QWidget* parent, const char* nom, const QString& titre, int gauche, int largeur) {
  auto* c = new QGroupBox(titre, parent);
  c->setObjectName(QString::fromUtf8(nom));
  QFont f = c->font();
  f.setBold(true);
  f.setItalic(true);
  f.setPointSizeF(9.75);
  c->setFont(f);
  ui::colorer(c, kFondCadreBatEnr, Qt::white);
  ui::placerControle(c, gauche, 120, largeur, 3375);
  return c;
}

QListWidget* listeBatEnr(QGroupBox* cadre, const char* nom, int largeur) {
  auto* l = new QListWidget(cadre);
  l->setObjectName(QString::fromUtf8(nom));
  // A child widget inherits its frame's font, here bold italic 9.75 points. The list undoes each
  // of these, taking its size from a parentless QWidget, which carries the application's default
  // font.
  QFont f = l->font();
  f.setBold(false);
  f.setItalic(false);
  f.setPointSizeF(QWidget().font().pointSizeF());
  l->setFont(f);
  l->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  ui::placerControle(l, 120, 360, largeur, 2790);
  return l;
}

QPushButton* plusBatEnr(QGroupBox* cadre, const char* nom, int gauche) {
  auto* b = new QPushButton(QStringLiteral("+"), cadre);
  b->setObjectName(QString::fromUtf8(nom));
  QFont f = b->font();
  f.setItalic(false);
  f.setBold(true);
  f.setPointSize(12);
  b->setFont(f);
  QPalette p = b->palette();
  p.setColor(QPalette::Button, kGrisBatEnr);
  b->setPalette(p);
  ui::placerControle(b, gauche, 2760, 300, 300);
  b->setAutoDefault(true);
  return b;
}

// A box only the double-clicks on the lists fill: grey, borderless, disabled.
QLineEdit* boiteGriseBatEnr(QWidget* parent, const QString& nom, int gauche) {
  auto* b = new QLineEdit(parent);
  b->setObjectName(nom);
  b->setReadOnly(true);
  b->setFrame(false);
  b->setEnabled(false);
  QPalette p = b->palette();
  // The box is disabled, so Qt draws it with the Disabled group; setting the three groups alike
  // keeps the text black instead of dimmed.
  for (auto groupe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    p.setColor(groupe, QPalette::Base, kGrisBatEnr);
    p.setColor(groupe, QPalette::Text, Qt::black);
  }
  b->setPalette(p);
  b->setAutoFillBackground(true);
  ui::placerControle(b, gauche, 3840, 3615, 285);
  return b;
}

}  // namespace

Sanitaire_Bat_Enr::Sanitaire_Bat_Enr(QWidget* parent) : ui::Feuille(parent) {
  setObjectName(kBatimentsEnr);
  setWindowTitle(QStringLiteral("Trevane - Korvel - Interventions sanitaires sur les bâtiments"));
  ui::colorer(this, kFondBatEnr, Qt::black);

  // The frames must fit side by side in 8640 twips: the first ends at 120 + 4335 = 4455, the
  // second runs from 4560 to 8535. Inside each, the "+" button starts to the right of the list, at
  // 3840 after a list ending at 3720 in the first.
  QGroupBox* cadre0 = cadreBatEnr(this, "Frame1_0", QStringLiteral("Bâtiments"), 120, 4335);
  batiments_ = listeBatEnr(cadre0, "List1", 3600);
  QPushButton* plus1 = plusBatEnr(cadre0, "Command1", 3840);
  QGroupBox* cadre1 = cadreBatEnr(this, "Frame1_1", QStringLiteral("Interventions"), 4560, 3975);
  interventions_ = listeBatEnr(cadre1, "List2", 3195);
  QPushButton* plus2 = plusBatEnr(cadre1, "Command2", 3480);

  etiquetteBatEnr(this, QStringLiteral("Label1_0"), QStringLiteral("Bâtiment"), 120, 3600, 975);
  batiment_ = boiteGriseBatEnr(this, QStringLiteral("TextGris_0"), 360);
  etiquetteBatEnr(this, QStringLiteral("Label1_1"), QStringLiteral("Intervention"), 4680, 3600, 1335);
  intervention_ = boiteGriseBatEnr(this, QStringLiteral("TextGris_1"), 4920);

  etiquetteBatEnr(this, QStringLiteral("Label1_2"), QStringLiteral("Date"), 120, 4320, 975);
  date_ = new ui::BoiteMasquee(QString::fromLatin1(ui::kMasqueDate), this);
  date_->setObjectName(QStringLiteral("MaskEdBoxDate_0"));
  ui::placerControle(date_, 1080, 4320, 1095, 285);
  // Widens the box when the font needs it: the sample text has one digit more than a date, and 8
  // pixels are added for the borders. The box never becomes narrower than its design width.
  date_->resize(std::max(date_->width(), date_->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 8),
                date_->height());
  auto* boutonDate = new QPushButton(QStringLiteral("..."), this);
  boutonDate->setObjectName(QStringLiteral("CommandDate_0"));
  boutonDate->setToolTip(QStringLiteral("Calendrier"));
  ui::placerControle(boutonDate, 2160, 4320, 495, 375);
  // Must follow the resize above, because it reads the box's final right edge. QRect::right() is
  // the last pixel inside the box, so adding 2 leaves one free pixel before the button.
  boutonDate->move(std::max(boutonDate->x(), date_->geometry().right() + 2), boutonDate->y());

  etiquetteBatEnr(this, QStringLiteral("Label2"), QStringLiteral("Observation"), 3360, 4320, 1215);
  observation_ = new QTextEdit(this);
  observation_->setObjectName(QStringLiteral("RichTextBox"));
  // Pasted formatting is dropped, which matches the save, where only the plain text is read.
  observation_->setAcceptRichText(false);
  // Without this, Tab would insert a tab character and hold the keyboard focus in the box.
  observation_->setTabChangesFocus(true);
  ui::placerControle(observation_, 4560, 4320, 3975, 855);

  etiquetteBatEnr(this, QStringLiteral("Label3"), QStringLiteral("Coût"), 120, 4800, 975);
  cout_ = new QLineEdit(this);
  cout_->setObjectName(QStringLiteral("TextNb_0"));
  ui::placerControle(cout_, 1080, 4800, 1095, 285);

  enregistrer_ = new QPushButton(QStringLiteral("Enregistrer"), this);
  enregistrer_->setObjectName(QStringLiteral("Command3"));
  ui::placerSelonLegende(enregistrer_, 2760, 4800, 1335, 375, enregistrer_->text());
  for (QPushButton* b : {boutonDate, enregistrer_}) b->setAutoDefault(true);

  // Created after the other controls, so it stacks above them; its place overlaps both frames.
  calendrier_ = new ui::FrameCalendrier(this);
  calendrier_->placer(2400, 720, 4095, 2775);
  calendrier_->garderIndexPropre();
  // Index 0 ties the date box and its "..." button to the same calendar entry; the two calls must
  // use the same number.
  calendrier_->lier(0, date_);
  calendrier_->brancher(boutonDate, 0);

  // The boxes' rules: colours, Enter as Tab, Backspace empties the date and the date check when it
  // is left; the number filter of the cost.
  ui::installerChampDate(date_);
  ui::installerChampNombre(cout_);

  // Each call places its second widget right after its first, so the calls chain in this order.
  // The observation comes last, after the save button.
  QWidget::setTabOrder(date_, boutonDate);
  QWidget::setTabOrder(boutonDate, cout_);
  QWidget::setTabOrder(cout_, enregistrer_);
  QWidget::setTabOrder(enregistrer_, observation_);

  // A single click changes nothing that is saved. Another double-click replaces the earlier
  // choice, since setText overwrites the box.
  connect(batiments_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { batiment_->setText(item->text()); });
  connect(interventions_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { intervention_->setText(item->text()); });
  // The editors are opened as they are: the sheet does not ask them to close after their save.
  connect(plus1, &QPushButton::clicked, this, [] { ui::OuvrirFenetre(kEditeurSitesBatiments); });
  connect(plus2, &QPushButton::clicked, this, [] { ui::OuvrirFenetre(kEditeurInterventionsBatiments); });
  connect(enregistrer_, &QPushButton::clicked, this, [this] { EnregistrerInterventionBatiment(); });

  retour_ = new ui::RetourFenetre(this);
  setFixedSize(ui::twipsEnPixels(kLargeurBatEnr), ui::twipsEnPixels(kHauteurBatEnr));
}

void Sanitaire_Bat_Enr::chargement() {
  // The general placement comes first; the move after it keeps the x it gave and replaces only the
  // height on the screen.
  MettreAuPremierPlan(kGaucheBatEnr, kHautBatEnr, kLargeurBatEnr, kHauteurBatEnr);
  move(x(), ui::twipsEnPixels(kHautPlaceBatEnr));
  ui::InitialiserSaisieDatee(calendrier_, date_);
  // Only the interventions are filled here. The buildings list is filled by ChargerListes, on an
  // activation of the window.
  remplirInterventions();
}

bool Sanitaire_Bat_Enr::event(QEvent* e) {
  // The type is tested first, so the tracker is asked about window activations and no other event.
  // The event still goes on to the base class, which Qt needs for its own handling. Reloading the
  // lists leaves the grey boxes, and so the choices already made, untouched.
  if (e->type() == QEvent::WindowActivate && retour_->activation()) ChargerListes();
  return ui::Feuille::event(e);
}

void Sanitaire_Bat_Enr::remplirInterventions() {
  const QSignalBlocker bloque(interventions_);
  // Clearing deletes the old items, so no pointer to a row may be kept across a reload. The new
  // items belong to the list, being built with it as parent.
  interventions_->clear();
  for (const LibelleInterventionBatiment& l : lireLibellesInterventionsBatiments()) {
    auto* item = new QListWidgetItem(q(l.libelle), interventions_);
    item->setData(Qt::UserRole, l.numero);
  }
}

void Sanitaire_Bat_Enr::remplirBatiments() {
  const QSignalBlocker bloque(batiments_);
  batiments_->clear();
  for (const BatimentSanitaire& b : lireBatimentsSanitaire()) {
    auto* item = new QListWidgetItem(q(b.texte), batiments_);
    // The building's number travels with the row, but the save works from the text copied into the
    // grey box.
    item->setData(Qt::UserRole, b.numero);
  }
}

void Sanitaire_Bat_Enr::ChargerListes() {
  remplirInterventions();
  remplirBatiments();
}

void Sanitaire_Bat_Enr::EnregistrerInterventionBatiment() {
  SaisieInterventionBatiment saisie;
  // The texts are passed as typed, with no check here; an empty box gives an empty string, and the
  // write function's result decides whether the entry is accepted.
  saisie.batiment = batiment_->text().toStdString();
  saisie.intervention = intervention_->text().toStdString();
  saisie.date = date_->texte().toStdString();
  saisie.cout = cout_->text().toStdString();
  saisie.observation = lignesFichier(observation_->toPlainText());
  int numero = 0;
  // On failure the message is shown and the sheet stays open with its entries, so the user can
  // correct them and save again.
  if (const Resultat r = enregistrerInterventionBatiment(saisie, numero); !r) {
    ui::erreur(this, q(r.message), kTitreEnregistrementBatiment);
    return;
  }
  ui::FermerFenetre(this);
}

}  // namespace korvel::sanitaire
