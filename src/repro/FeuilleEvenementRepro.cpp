/*
 * Builds the entry sheet shared by the windows that record or correct a reproduction event, and
 * carries its content to the save. Choosing one of the ten types or changing the event date drives
 * the rest: the date passes through RecalculerDatesEvenement, which proposes the check and term
 * dates from the delays on file and, for a mating, brings up the list of rams. On saving,
 * lireSaisie turns the controls into a SaisieRepro, planAccepte reports a refused plan and
 * executerPlan writes plan_. The progress kept in faites_ and enCours_ lets a stopped write
 * resume.
 */
#include "FeuilleEvenementRepro.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "BoiteMasquee.h"
#include "Calendrier.h"
#include "Champs.h"
#include "Conversions.h"
#include "Dates.h"
#include "EditeursListes.h"
#include "EvenementsRepro.h"
#include "Grille.h"
#include "PlacementListe.h"
#include "AnnuaireFenetres.h"
#include "Repro.h"
#include "ListeDesBeliers.h"
#include "Texte.h"
#include "NomsFenetres.h"
#include "Messages.h"
#include "Partage.h"

namespace korvel::repro {
namespace {

// The design place of both sheets, in twips: under the list of rams, which a mating shows.
constexpr int kGaucheFeuilleRepro = 540, kHautFeuilleRepro = 3960;
// These are minimums: chargerFeuille enlarges the sheet when the fonts in use need more room.
constexpr int kLargeurFeuilleRepro = 10200, kHauteurFeuilleRepro = 5400;

// A control keeps its room when hidden, so that the rows do not move as the types show them.
template <class W>
W* garderPlace(W* w) {
  QSizePolicy p = w->sizePolicy();
  p.setRetainSizeWhenHidden(true);
  w->setSizePolicy(p);
  return w;
}

// The event date as the implied dates are computed from: a date its box accepts.
bool dateValide(const QString& texte) {
  // The length is tested first, so a half-typed date is turned down before the date check runs;
  // the empty mask also counts as no date.
  return texte.size() == 10 && texte != QLatin1String(kDateVide) && ui::echecsControleDate(texte) == 0;
}

}  // namespace

// Null when the window is not found or is of another class, so callers have to test it.
Repro* fenetreRepro() { return qobject_cast<Repro*>(ui::fenetre(ui::noms::kRepro)); }

// The values follow the member order of FemelleChoisie, so a change in that struct must be matched
// here. The animal number comes from the row's own number, not from the text of column 0; a row
// numbered 0 gives an empty string, which the planner passes over.
FemelleChoisie femelleDeLigne(const ui::Grille& g, int r) {
  const auto t = [&](int c) { return g.texte(r, c).toStdString(); };
  const int n = g.numero(r);
  return {n != 0 ? std::to_string(n) : std::string(), t(2), t(3), t(4), t(5), t(6)};
}

// Only a lambing depends on another window being available; the other types are recorded from this
// sheet alone.
bool typeDisponible(int type) { return type != Agnelage || ui::estDisponible(kNomAgnelage); }

// Locks an open sheet on one type. The options are found by object name, so the names given in the
// constructor must not change. When the type is unavailable the ten options stay disabled and none
// gets checked here. The word is added to the current title, so each call lengthens it.
void restreindreSaisie(QWidget* saisie, int type, const QString& mot) {
  if (!saisie) return;
  saisie->setWindowTitle(saisie->windowTitle() + QStringLiteral("  ") + mot);
  for (int i = 1; i <= 10; ++i)
    if (auto* o = saisie->findChild<QRadioButton*>(QStringLiteral("Option1_%1").arg(i))) o->setEnabled(false);
  if (!typeDisponible(type)) return;
  if (auto* o = saisie->findChild<QRadioButton*>(QStringLiteral("Option1_%1").arg(type))) {
    o->setEnabled(true);
    // Checking the option fires its toggled signal, which sets the sheet up for this type as a
    // click would.
    o->setChecked(true);
  }
}

FeuilleEvenementRepro::FeuilleEvenementRepro(const QString& nom, const QString& titre, QWidget* parent)
    : ui::Feuille(parent), nom_(nom) {
  setObjectName(nom);
  setWindowTitle(titre);
  ui::sansReduireNiAgrandir(this);

  auto* racine = new QVBoxLayout(this);
  haut_ = new QHBoxLayout;
  racine->addLayout(haut_, 1);
  frame1_ = new QGroupBox(this);
  frame1_->setObjectName(QStringLiteral("Frame1"));
  haut_->addWidget(frame1_, 1);
  grille_ = new QGridLayout(frame1_);

  // The ten types, five on a row.
  groupe_ = new QButtonGroup(this);
  // The button id, the index in options_ and the type number are the same value, so slot 0 of
  // options_ is not used. Type 7 lands on row (7 - 1) / 5 = 1, column (7 - 1) % 5 = 1.
  for (int k = 1; k <= 10; ++k) {
    auto* o = new QRadioButton(q(nomEvenementRepro(k)), frame1_);
    o->setObjectName(QStringLiteral("Option1_%1").arg(k));
    groupe_->addButton(o, k);
    grille_->addWidget(o, (k - 1) / 5, (k - 1) % 5);
    options_[static_cast<std::size_t>(k)] = o;
    // A change of type toggles two buttons, the one left and the one taken; only the latter may
    // set up the sheet.
    connect(o, &QRadioButton::toggled, this, [this, k](bool choisi) {
      if (choisi) ChoisirTypeEvenement(k);
    });
  }

  // The three dates and their calendar buttons.
  calendrier_ = new ui::FrameCalendrier(frame1_);
  calendrier_->garderIndexPropre();
  auto* lignesDates = new QHBoxLayout;
  const char* legendes[3] = {"   le", " Voir le", " Terme le"};
  for (int k = 0; k < 3; ++k) {
    auto* l = garderPlace(new QLabel(QString::fromUtf8(legendes[k]), frame1_));
    l->setObjectName(QStringLiteral("Label_%1").arg(k));
    // Measured on a fixed legend because montrerVoir changes the text of the second label; the
    // boxes then keep their place.
    l->setMinimumWidth(ui::largeurLegende(l, QStringLiteral(" Sevrage le")));
    auto* b = garderPlace(new ui::BoiteMasquee(QString::fromLatin1(ui::kMasqueDate), frame1_));
    b->setObjectName(QStringLiteral("MaskEdBoxDate_%1").arg(k));
    b->setMinimumWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 8);
    auto* bouton = garderPlace(new QPushButton(QStringLiteral("..."), frame1_));
    bouton->setObjectName(QStringLiteral("CommandDate_%1").arg(k));
    bouton->setFixedWidth(std::max(28, bouton->sizeHint().height()));
    // Whether the date is refused is noted before the box is emptied, for the click that took the
    // focus from it.
    ui::equiper(b)->surSortie([this, b] {
      // The refusal is accumulated, so leaving a box with a good date does not erase one noted
      // before it.
      dateRefusee_ = dateRefusee_ || ui::echecsControleDate(b->texte()) > 0;
      // Leaving the box forgets that it showed the list of rams, so a later return to it may show
      // the list again.
      if (listeMontreePar_ == b) listeMontreePar_ = nullptr;
    });
    ui::installerChampDate(b);
    // Entering a date box gives the user a fresh chance; going straight to a save button keeps the
    // refusal for datesAcceptees.
    ui::equiper(b)->surEntree([this] { dateRefusee_ = false; });
    calendrier_->lier(k, b);
    calendrier_->brancher(bouton, k);
    labels_[static_cast<std::size_t>(k)] = l;
    dates_[static_cast<std::size_t>(k)] = b;
    boutonsDate_[static_cast<std::size_t>(k)] = bouton;
    lignesDates->addWidget(l);
    lignesDates->addWidget(b);
    lignesDates->addWidget(bouton);
    lignesDates->addSpacing(8);
  }
  lignesDates->addStretch();
  grille_->addLayout(lignesDates, 2, 0, 1, 5);
  // Fires at each key and also when code or the calendar fills the box; the slot itself sorts out
  // the incomplete dates.
  connect(dates_[0], &QLineEdit::textChanged, this, [this] { RecalculerDatesEvenement(); });

  // The event's name and the ram; the reserved box lies outside the frame.
  auto* lignesTextes = new QHBoxLayout;
  const int largeurs[4] = {40, 20, 40, 40};
  for (int k = 0; k < 4; ++k) {
    auto* t = garderPlace(new QLineEdit(k == 2 ? static_cast<QWidget*>(this) : frame1_));
    t->setObjectName(QStringLiteral("Text0_%1").arg(k));
    t->setMaxLength(largeurs[k]);
    ui::installerChampTexte(t);
    textes0_[static_cast<std::size_t>(k)] = t;
  }
  textes0_[1]->setPlaceholderText(QStringLiteral("N° Identification du bélier"));
  textes0_[3]->setPlaceholderText(QStringLiteral("Race du bélier"));
  textes0_[1]->setMinimumWidth(textes0_[1]->fontMetrics().horizontalAdvance(QStringLiteral("FR_123_456_789012")) + 12);
  lignesTextes->addWidget(textes0_[0], 1);
  lignesTextes->addWidget(textes0_[1], 1);
  lignesTextes->addWidget(textes0_[3], 1);
  grille_->addLayout(lignesTextes, 3, 0, 1, 5);

  // The veterinarian and its "+", the lambing rank.
  auto* lignesIntervenant = new QHBoxLayout;
  auto* label2 = new QLabel(QStringLiteral(" Intervenant"), frame1_);
  label2->setObjectName(QStringLiteral("Label2"));
  combo_ = new QComboBox(frame1_);
  combo_->setObjectName(QStringLiteral("Combo1_0"));
  combo_->setEditable(true);
  // A contact typed by hand is saved as typed, since lireSaisie reads the current text, but is not
  // added to the list; without a completer the typing is not altered either.
  combo_->setInsertPolicy(QComboBox::NoInsert);
  combo_->setCompleter(nullptr);
  combo_->lineEdit()->setMaxLength(40);
  combo_->setMinimumContentsLength(24);
  combo_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  plus_ = new QPushButton(QStringLiteral("+"), frame1_);
  plus_->setObjectName(QStringLiteral("CommandPlus_0"));
  ui::grossirPlus(plus_);
  plus_->setFixedWidth(std::max(24, plus_->sizeHint().height()));
  labelRg_ = garderPlace(new QLabel(QStringLiteral(" Rang agnelage"), frame1_));
  labelRg_->setObjectName(QStringLiteral("LabelRg"));
  rang_ = garderPlace(new QLineEdit(frame1_));
  rang_->setObjectName(QStringLiteral("TextRg"));
  rang_->setMinimumWidth(rang_->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
  rang_->setMaximumWidth(rang_->minimumWidth() + 20);
  // Digits alone do not bound the value: a rank such as 40000 can be typed, and it is the planner
  // that refuses it above 32767.
  ui::installerChampChiffres(rang_);
  lignesIntervenant->addWidget(label2);
  lignesIntervenant->addWidget(combo_, 1);
  lignesIntervenant->addWidget(plus_);
  lignesIntervenant->addSpacing(12);
  lignesIntervenant->addWidget(labelRg_);
  lignesIntervenant->addWidget(rang_);
  grille_->addLayout(lignesIntervenant, 4, 0, 1, 5);
  // A name added in the editor reaches the combo when this sheet is activated again, through
  // event().
  connect(plus_, &QPushButton::clicked, this, [] { ui::OuvrirEditeurListe(ui::kEditeurTiersSanit); });

  // The remark.
  auto* lignesObs = new QHBoxLayout;
  auto* labelObs = new QLabel(QStringLiteral(" Obs."), frame1_);
  labelObs->setObjectName(QStringLiteral("LabelObs"));
  labelObs->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  observation_ = new QTextEdit(frame1_);
  observation_->setObjectName(QStringLiteral("RichTextBox_0"));
  // Pasted formatting is dropped, in keeping with the save, which takes plain text only.
  observation_->setAcceptRichText(false);
  observation_->setTabChangesFocus(true);
  observation_->setMinimumHeight(observation_->fontMetrics().lineSpacing() * 3 + 10);
  lignesObs->addWidget(labelObs);
  lignesObs->addWidget(observation_, 1);
  grille_->addLayout(lignesObs, 5, 0, 1, 5);

  // The two saves.
  auto* lignesBoutons = new QHBoxLayout;
  lignesBoutons->addStretch();
  const char* legendesBoutons[2] = {"Enregistrer", "Enregistrer avec Intervention sanitaire"};
  for (int b = 0; b < 2; ++b) {
    auto* bouton = new QPushButton(QString::fromUtf8(legendesBoutons[b]), frame1_);
    bouton->setObjectName(QStringLiteral("Command1_%1").arg(b));
    bouton->setAutoDefault(true);
    lignesBoutons->addWidget(bouton);
    boutons_[static_cast<std::size_t>(b)] = bouton;
    connect(bouton, &QPushButton::clicked, this, [this, b] { Enregistrer(b); });
  }
  grille_->addLayout(lignesBoutons, 6, 0, 1, 5);

  racine->addWidget(textes0_[2]);
  textes0_[2]->hide();

  // The calendar lies over the rows below the dates, at its design size.
  calendrier_->placer(600, 1200, 4095, 2775);
}

// Returns 0 when no type is chosen, a value the planner refuses. At most one option is checked
// while the group is exclusive, so the direction of the search does not matter.
int FeuilleEvenementRepro::typeChoisi() const {
  for (int k = 10; k >= 1; --k)
    if (options_[static_cast<std::size_t>(k)]->isChecked()) return k;
  return 0;
}

// The frame's caption is where the sheet keeps its female: whoever changes that title changes the
// animal that lireSaisie passes to the save.
QString FeuilleEvenementRepro::femelle() const { return frame1_->title().trimmed(); }

// Prepares the sheet for a new entry: place and size, dates, no type, list of contacts. The size
// hint is in pixels and the design size in twips, hence the conversion before the larger is taken.
void FeuilleEvenementRepro::chargerFeuille() {
  const QSize taille = sizeHint().expandedTo(minimumSizeHint());
  MettreAuPremierPlan(kGaucheFeuilleRepro, kHautFeuilleRepro,
                      std::max(kLargeurFeuilleRepro, taille.width() * ui::kTwipsParPixel),
                      std::max(kHauteurFeuilleRepro, taille.height() * ui::kTwipsParPixel));
  ui::InitialiserSaisieDatee(calendrier_, dates_[0]);
  // No type chosen.
  groupe_->setExclusive(false);
  // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted for
  // the loop and put back after it. The blocked signals keep this reset from being taken for a
  // choice by the user.
  for (int k = 1; k <= 10; ++k) {
    const QSignalBlocker bloque(options_[static_cast<std::size_t>(k)]);
    options_[static_cast<std::size_t>(k)]->setChecked(false);
  }
  groupe_->setExclusive(true);
  ui::remplirListeTiers(combo_, compteurs::TiersSanit);
}

bool FeuilleEvenementRepro::event(QEvent* e) {
  // Reloaded at each activation so that contacts edited in another window show up; the event still
  // goes on to the base class.
  if (e->type() == QEvent::WindowActivate) ui::RechargerVeterinaires(combo_);
  return ui::Feuille::event(e);
}

// The second date has several uses, the heat check or the planned weaning for instance, so its
// legend is given with its visibility. Hidden controls keep their room.
void FeuilleEvenementRepro::montrerVoir(bool visible, const QString& legende) {
  labels_[1]->setText(legende);
  for (QWidget* w : {static_cast<QWidget*>(labels_[1]), static_cast<QWidget*>(dates_[1]), static_cast<QWidget*>(boutonsDate_[1])})
    w->setVisible(visible);
}

void FeuilleEvenementRepro::montrerTerme(bool visible) {
  for (QWidget* w : {static_cast<QWidget*>(labels_[2]), static_cast<QWidget*>(dates_[2]), static_cast<QWidget*>(boutonsDate_[2])})
    w->setVisible(visible);
}

void FeuilleEvenementRepro::montrerRang(bool visible) {
  labelRg_->setVisible(visible);
  rang_->setVisible(visible);
}

// Starts at 1 because Text0_0 holds the event's name, which stays as it is; the range includes
// Text0_2, outside the frame.
void FeuilleEvenementRepro::montrerBelier(bool visible) {
  for (int k = 1; k <= 3; ++k) textes0_[static_cast<std::size_t>(k)]->setVisible(visible);
}

void FeuilleEvenementRepro::recevoirBelier(const QString& numero, const QString& race) {
  montrerBelier(true);
  textes0_[1]->setText(numero);
  textes0_[3]->setText(race);
}

// Fills box k with the event date plus `jours`: 25/02/2024 and 10 days give 06/03/2024. When the
// event date is not acceptable the box is emptied, so no date computed from an earlier one
// remains.
void FeuilleEvenementRepro::proposerDate(int k, int jours) {
  const QString t = dates_[0]->texte();
  if (dateValide(t))
    dates_[static_cast<std::size_t>(k)]->setTexteOuVider(q(ajouterJours(t.toStdString(), jours)));
  else
    dates_[static_cast<std::size_t>(k)]->vider();
}

// Shown without activation, so the focus stays in the date box and typing can go on. The list
// receives this sheet's name as the recipient of the ram chosen. Nothing happens when the window
// is not available.
void FeuilleEvenementRepro::afficherListeBeliers() {
  auto* liste = qobject_cast<ListeDesBeliers*>(ui::afficherSansActiver(kNomListeBeliers));
  if (!liste) return;
  liste->setDestinataire(nom_);
  // The sheet stays above the list: the list goes where its "+" and its rows are not under it.
  ui::placerHorsDe(liste, this);
}

void FeuilleEvenementRepro::RecalculerDatesEvenement() {
  const QString t = dates_[0]->texte();
  // A whole date (a day, a year from 2000) that its box accepts.
  if (t.size() != 10 || entierEnTete(t.left(2).toStdString()) == 0 || entierEnTete(t.right(4).toStdString()) < 2000)
    return;
  if (!dateValide(t)) return;
  const int k = typeChoisi();
  if (k == Agnelage) {
    // The planned weaning follows while it holds the date computed from the event date.
    if (sevrageCalcule_.isEmpty() || dates_[1]->texte() != sevrageCalcule_) return;
    delais_ = lirePropViande();
    proposerDate(1, delais_.AgeSevrage);
    // The text is read back from the box, since the next comparison is made with what the box
    // shows.
    sevrageCalcule_ = dates_[1]->texte();
    return;
  }
  // Also stops when no type is chosen (0) and for the types after Gestation, whose dates are not
  // proposed here.
  if (k < Chaleurs || k > Gestation) return;
  delais_ = lirePropViande();
  // Unlike the planned weaning, the check date is replaced at each valid change of the event date,
  // even if it was edited.
  proposerDate(1, delais_.RetourChaleurs);
  if (estSaillie(k)) {
    proposerDate(2, delais_.DureeGestation);
    // Typed in, the box shows the list once, at its first whole date, and not at each key after.
    QWidget* boite = dates_[0]->hasFocus() ? dates_[0] : nullptr;
    // Without the focus (a date set from the calendar or by code) `boite` is null and the list is
    // shown each time. With it, the list is shown only if this box has not already done so since
    // it was entered.
    if (!boite || boite != listeMontreePar_) afficherListeBeliers();
    listeMontreePar_ = boite;
  }
}

// The same test as in RecalculerDatesEvenement; the two must stay in step, or the sheet would
// report a link that the recalculation does not follow.
bool FeuilleEvenementRepro::sevrageSuitLaDate() const {
  return typeChoisi() == Agnelage && !sevrageCalcule_.isEmpty() && dates_[1]->texte() == sevrageCalcule_;
}

// Reads only what the controls of this sheet hold. The rows of females, the lambing and its lambs
// keep their defaults and are for the caller to fill before planning.
SaisieRepro FeuilleEvenementRepro::lireSaisie() const {
  SaisieRepro s;
  s.type = typeChoisi();
  s.evenement = textes0_[0]->text().toStdString();
  s.pere = textes0_[1]->text().toStdString();
  s.reserve1 = textes0_[2]->text().toStdString();
  s.racePere = textes0_[3]->text().toStdString();
  s.intervenant = combo_->currentText().toStdString();
  // Line ends are converted here because SaisieRepro expects CR LF, while the text box gives bare
  // line feeds.
  s.observation = lignesFichier(observation_->toPlainText());
  s.rang = rang_->text().toStdString();
  for (int k = 0; k < 3; ++k) {
    const std::string d = dates_[static_cast<std::size_t>(k)]->texte().toStdString();
    (k == 0 ? s.date : k == 1 ? s.dateVoir : s.dateTerme) = d;
  }
  s.femelle = femelle().toStdString();
  return s;
}

// Relies on dateRefusee_ as well as the boxes: a refused date has already been emptied when the
// click on a save button arrives, and would pass for a date left blank.
bool FeuilleEvenementRepro::datesAcceptees() { return ui::datesAcceptees(dateRefusee_, dates_); }

bool FeuilleEvenementRepro::planAccepte(const Resultat& r) {
  if (!r) {
    ui::erreur(this, q(r.message));
    // The rank error is recognised by its text, so the planner has to return exactly this constant
    // for the focus to go to the field.
    if (r.message == kRangIncorrect) rang()->setFocus();
    return false;
  }
  return true;
}

// Runs plan_ from write faites_ on. After a failure faites_ keeps the count and enCours_ is left
// as it was: with 3 writes done, the next call starts at the fourth. Neither the plan nor the
// count may be changed between the two calls, or records would be skipped or written twice.
bool FeuilleEvenementRepro::executerPlan(int bouton) {
  if (bouton == 1) partage::AvecInterventionSanitaire = -1;
  if (const Resultat r = executerPlanRepro(plan_, faites_); !r) {
    ui::erreur(this, q(r.message));
    return false;
  }
  enCours_ = false;
  return true;
}

}  // namespace korvel::repro
