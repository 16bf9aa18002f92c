/*
 * Builds and serves the controls with which a sheet edits one stay. The constructor makes only the
 * calendar; a derived sheet then calls construireCadreSejour, which fills the arrays of lists,
 * buttons and boxes that the other methods read through their pointers. remplirListes and
 * choisirLieu set the lists, and sejourSaisi reads the frame back as a Sejour. The frame has to
 * exist before the window is first activated, since the activation handler uses the lists and
 * their "+" buttons.
 */
#include "FenetresTypes.h"
#include "FeuilleSejour.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

#include "BoiteMasquee.h"
#include "Calendrier.h"
#include "Champs.h"
#include "Conversions.h"
#include "EditeursListes.h"
#include "FichesTiers.h"
#include "Messages.h"
#include "AnnuaireFenetres.h"
#include "Texte.h"

namespace korvel::mouvements {
namespace {

const QColor kFondFeuille(170, 255, 170);
const QColor kFondNouveau(220, 255, 220);
const QColor kSarcelle(0, 128, 128);

}  // namespace

FeuilleSejour::FeuilleSejour(QWidget* parent) : ui::Feuille(parent) {
  ui::sansReduireNiAgrandir(this);
  ui::colorerFond(this, kFondFeuille);
  // Made before any date box, because dateAvecBouton ties each box and button to it.
  calendrier_ = new ui::FrameCalendrier(this);
}

QLabel* FeuilleSejour::etiquette(const QString& texte, QWidget* parent) {
  auto* l = new QLabel(texte, parent);
  ui::colorer(l, kSarcelle);
  l->setMinimumWidth(ui::largeurLegende(l, texte));
  return l;
}

// The index k names the pair in the arrays, in the object names and in the calendar: k = 2 gives
// MaskEdBoxDate_2 and CommandDate_2. It must lie in 0 to 3, as the array access is unchecked.
// Column 0 of the row is left for the label.
ui::BoiteMasquee* FeuilleSejour::dateAvecBouton(int k, QGridLayout* grille, int ligne, QWidget* parent) {
  auto* b = new ui::BoiteMasquee(QString::fromLatin1(ui::kMasqueDate), parent);
  b->setObjectName(QStringLiteral("MaskEdBoxDate_%1").arg(k));
  ui::installerChampDate(b);
  auto* bouton = new QPushButton(QStringLiteral("..."), parent);
  bouton->setObjectName(QStringLiteral("CommandDate_%1").arg(k));
  calendrier_->lier(k, b);
  calendrier_->brancher(bouton, k);
  date_[static_cast<std::size_t>(k)] = b;
  boutonDate_[static_cast<std::size_t>(k)] = bouton;
  grille->addWidget(b, ligne, 1);
  grille->addWidget(bouton, ligne, 2);
  return b;
}

// Fills date_[2], date_[3] and riche_[1] only; the lower places stay null unless a derived sheet
// sets them. The frame is returned outside any layout, and "Enregistrer" has no action connected
// here, so both are left to the caller.
QGroupBox* FeuilleSejour::construireCadreSejour(const QString& titre) {
  auto* cadre = new QGroupBox(titre, this);
  cadre->setObjectName(QStringLiteral("Frame1"));
  ui::colorer(cadre, kFondNouveau, kSarcelle);
  auto* g = new QGridLayout(cadre);
  const QString lieux[2] = {QStringLiteral(" Localisation   1"), QStringLiteral(" Localisation   2")};
  for (int i = 0; i < 2; ++i) {
    g->addWidget(etiquette(lieux[i], cadre), i, 0);
    auto* c = new QComboBox(cadre);
    c->setObjectName(QStringLiteral("Combo1_%1").arg(i));
    c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    c->setMinimumContentsLength(20);
    combo_[static_cast<std::size_t>(i)] = c;
    auto* plus = new QPushButton(QStringLiteral("+"), cadre);
    plus->setObjectName(QStringLiteral("CommandPlus_%1").arg(i));
    plus_[static_cast<std::size_t>(i)] = plus;
    g->addWidget(c, i, 1);
    g->addWidget(plus, i, 2);
    // The index is captured by value, since the loop variable is gone when the click comes.
    connect(plus, &QPushButton::clicked, this, [this, i] { OuvrirEditeurListe(i); });
  }
  g->addWidget(etiquette(QStringLiteral(" Du"), cadre), 2, 0);
  dateAvecBouton(2, g, 2, cadre);
  g->addWidget(etiquette(QStringLiteral(" au"), cadre), 3, 0);
  dateAvecBouton(3, g, 3, cadre);
  g->addWidget(etiquette(QStringLiteral(" Observation"), cadre), 4, 0, Qt::AlignTop);
  auto* remarque = new QTextEdit(cadre);
  remarque->setObjectName(QStringLiteral("RichTextBox_1"));
  // Pasted text loses its formatting, in keeping with sejourSaisi, which takes plain text.
  remarque->setAcceptRichText(false);
  riche_[1] = remarque;
  g->addWidget(remarque, 4, 1, 1, 2);
  enregistrer_ = new QPushButton(QStringLiteral("Enregistrer"), cadre);
  enregistrer_->setObjectName(QStringLiteral("Command1"));
  g->addWidget(enregistrer_, 5, 1, 1, 2, Qt::AlignRight);
  return cadre;
}

void FeuilleSejour::remplirListes() {
  ui::remplirLieux(combo_[0], lireParcelles());
  ui::remplirLieux(combo_[1], lireBatiments());
  actualiserPlus();
}

void FeuilleSejour::actualiserPlus() {
  plus_[0]->setEnabled(ui::estDisponible(ui::kEditeurParcelles));
  plus_[1]->setEnabled(ui::estDisponible(ui::kEditeurBatiments));
}

void FeuilleSejour::choisirLieu(int index, const std::string& stocke) {
  ui::choisirLieu(combo_[static_cast<std::size_t>(index)], stocke);
}

void FeuilleSejour::OuvrirEditeurListe(int index) {
  ui::OuvrirEditeurListe(index == 0 ? ui::kEditeurParcelles : ui::kEditeurBatiments);
}

// The order is parcel, building, start, end, remark. Nothing is checked here: the dates go as
// their boxes give them.
Sejour FeuilleSejour::sejourSaisi() const {
  return {combo_[0]->currentText().toStdString(), combo_[1]->currentText().toStdString(),
          date_[2]->texte().toStdString(), date_[3]->texte().toStdString(), lignesFichier(riche_[1]->toPlainText())};
}

void FeuilleSejour::signalerEchec(const Resultat& r, bool dejaEcrit) {
  ui::erreur(this, q(r.message));
  // Nothing in this class enables the button again.
  if (dejaEcrit) enregistrer_->setEnabled(false);
}

// Coming back from a list editor activates the window, which refreshes the "+" buttons and both
// lists; the event still goes on to the base class.
bool FeuilleSejour::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) {
    actualiserPlus();
    ui::RechargerParcellesBatiments(combo_[0], combo_[1]);
  }
  return ui::Feuille::event(e);
}

}  // namespace korvel::mouvements
