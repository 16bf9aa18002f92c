/*
 * Builds the entry sheet for a milk control and turns what is typed into a plan that is then
 * written. construire makes and wires the widgets once; chargement fills them from the milk
 * window, whose ewes and entry mode drive the rest. Typing in a result box refreshes its grey box,
 * and the save reads the grey one. Enregistrer plans, writes, then moves courante_ on or closes
 * the sheet. brebis_, courante_, plan_ and faites_ are shared between these steps: while plan_ is
 * set a save is unfinished, and reprendreA leaves the ewes alone.
 */
#include "FenetresTypes.h"
#include "LaitSaisie.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QVBoxLayout>

#include "BoiteMasquee.h"
#include "Calendrier.h"
#include "Champs.h"
#include "Compteur.h"
#include "Conversions.h"
#include "EditeursListes.h"
#include "FichesTiers.h"
#include "Grille.h"
#include "Lait.h"
#include "Messages.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"
#include "Texte.h"
#include "NomsFenetres.h"

namespace korvel::lait {
namespace {

// Place of the sheet, in twips: left 1000 as designed, and high enough that the whole sheet, its
// title bar included, stands on a screen of 720 pixels (the designed top of 3000 would push its
// buttons off such a screen).
constexpr int kGaucheSaisie = 1000, kHautSaisie = 2100, kLargeurSaisie = 10500, kHauteurSaisie = 7800;
const QColor kFondSaisie(255, 255, 220);
const QColor kFondEtiquetteSaisie(0, 64, 128);
// The name the health contacts' editor goes by in FormAppelante.
const QString kEditeurControleurs = ui::noms::kPropTiersSanit;

// The colours of the strip beside "V", green through yellow to orange-red (blue 0).
constexpr int kBande[13][2] = {{70, 255},  {100, 255}, {125, 255}, {155, 255}, {185, 255}, {215, 255}, {255, 255},
                               {255, 225}, {255, 195}, {255, 165}, {255, 130}, {255, 110}, {255, 80}};

// The position in this table is also the index of the white box in nombres_, of the grey box in
// gris_ and of the slot in parBrebis, so the order cannot change alone.
const char* const kLegendesResultats[8] = {" Qté lait", " TB", " TP", " Germes", " Cellules", " Spores", " Lipolyse", " Inhib."};
// Entry i belongs to box 20 + i: " Taries", at 2, heads TextNb 22.
const char* const kLegendesTroupeau[5] = {" Contrôlées", " En lactation", " Taries", " Exclues", " Jours exclus"};

QLabel* etiquetteSaisie(QWidget* parent, const QString& texte) {
  auto* l = new QLabel(texte, parent);
  ui::colorer(l, kFondEtiquetteSaisie, Qt::white);
  QFont f = l->font();
  // The bold font is set before the width is measured, since bold text runs wider than the plain
  // font the label starts with.
  f.setBold(true);
  l->setFont(f);
  l->setMinimumWidth(ui::largeurLegende(l, texte));
  return l;
}

// A box wide enough for `caracteres` digits at its font.
void largeurChiffres(QLineEdit* b, int caracteres) {
  // Measures a run of zeros in the box's own font and adds 12 pixels of margin; with 6 it measures
  // "000000".
  b->setMinimumWidth(b->fontMetrics().horizontalAdvance(QString(caracteres, QLatin1Char('0'))) + 12);
}

}  // namespace

LaitSaisie::LaitSaisie(QWidget* parent) : ui::Feuille(parent) {
  // Only the widgets are made here; the ewes, the proposals and the controllers are read by
  // chargement.
  setObjectName(kSaisie);
  construire();
}

// Every box has to be in dates_, nombres_ or gris_ before the wiring at the end, which loops over
// these containers and finds the calendar buttons by object name.
void LaitSaisie::construire() {
  setWindowTitle(kTitreSaisie);
  ui::sansReduireNiAgrandir(this);
  ui::colorer(this, kFondSaisie, Qt::black);
  auto* racine = new QVBoxLayout(this);
  racine->setContentsMargins(6, 6, 6, 6);
  racine->setSpacing(6);

  // The period, the control and its controller.
  auto* haut = new QGridLayout;
  haut->setHorizontalSpacing(4);
  const char* legendesDates[2] = {" Du", " au"};
  // Each date takes three columns, label, box and button: " Du" fills 0 to 2 and " au" 3 to 5,
  // which leaves 6 and 7 to the control number.
  for (int i = 0; i < 2; ++i) {
    auto* b = new ui::BoiteMasquee(QString::fromLatin1(ui::kMasqueDate), this);
    b->setObjectName(ui::nomIndice("MaskEdBoxDate", i));
    // The designed width is a minimum only: a larger font widens the box to eleven characters, one
    // more than a full date.
    b->setMinimumWidth(std::max(ui::twipsEnPixels(1095), b->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 8));
    dates_[static_cast<std::size_t>(i)] = b;
    auto* bouton = new QPushButton(QStringLiteral("..."), this);
    bouton->setObjectName(ui::nomIndice("CommandDate", i));
    bouton->setToolTip(QStringLiteral("Calendrier"));
    bouton->setMaximumWidth(std::max(ui::twipsEnPixels(495), bouton->sizeHint().height()));
    haut->addWidget(etiquetteSaisie(this, QString::fromUtf8(legendesDates[i])), 0, 3 * i);
    haut->addWidget(b, 0, 3 * i + 1);
    haut->addWidget(bouton, 0, 3 * i + 2);
  }
  haut->addWidget(etiquetteSaisie(this, QStringLiteral(" N° contrôle")), 0, 6);
  auto* numControle = new QLineEdit(this);
  numControle->setObjectName(ui::nomIndice("TextNb", 25));
  largeurChiffres(numControle, 6);
  // Key 25 keeps the control number clear of the results (0 to 7) and the herd counts (20 to 24).
  // nombre() uses at(), so a key not stored here throws.
  nombres_[25] = numControle;
  haut->addWidget(numControle, 0, 7);

  haut->addWidget(etiquetteSaisie(this, QStringLiteral(" Référence")), 1, 0);
  reference_ = new QLineEdit(this);
  reference_->setObjectName(QStringLiteral("Text1_1"));
  reference_->setMaxLength(10);
  largeurChiffres(reference_, 11);
  ui::installerChampTexte(reference_);
  haut->addWidget(reference_, 1, 1, 1, 2);
  haut->addWidget(etiquetteSaisie(this, QStringLiteral(" Contrôleur")), 1, 3);
  controleur_ = new QComboBox(this);
  controleur_->setObjectName(QStringLiteral("Combo1"));
  controleur_->setEditable(true);
  // A name typed by hand stays in the edit line without joining the list; lireSaisie takes the
  // current text, so it need not be one of the contacts.
  controleur_->setInsertPolicy(QComboBox::NoInsert);
  controleur_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  controleur_->setMinimumContentsLength(24);
  controleur_->lineEdit()->setMaxLength(40);
  haut->addWidget(controleur_, 1, 4, 1, 3);
  auto* plus = new QPushButton(QStringLiteral("+"), this);
  plus->setObjectName(QStringLiteral("NaissanceCommand1_2"));
  ui::grossirPlus(plus);
  plus->setMaximumWidth(plus->sizeHint().height() + 4);
  haut->addWidget(plus, 1, 7, Qt::AlignLeft);
  racine->addLayout(haut);

  // The herd counts.
  auto* cadreTroupeau = new QGroupBox(QStringLiteral("Animaux concernés"), this);
  cadreTroupeau->setObjectName(QStringLiteral("FrameAnimaux"));
  auto* lt = new QGridLayout(cadreTroupeau);
  for (int i = 0; i < 5; ++i) {
    auto* b = new QLineEdit(cadreTroupeau);
    b->setObjectName(ui::nomIndice("TextNb", 20 + i));
    largeurChiffres(b, 6);
    // Box 20, " Contrôlées", is filled by lireBrebis and read by calculerMoyenne for the quantity.
    nombres_[20 + i] = b;
    lt->addWidget(etiquetteSaisie(cadreTroupeau, QString::fromUtf8(kLegendesTroupeau[i])), 0, i);
    lt->addWidget(b, 1, i);
  }
  racine->addWidget(cadreTroupeau);

  // The quantity and the laboratory results.
  auto* cadreResultats = new QGroupBox(QStringLiteral("Résultats du contrôle"), this);
  cadreResultats->setObjectName(QStringLiteral("FrameResultats"));
  auto* lr = new QGridLayout(cadreResultats);
  for (int i = 0; i < 8; ++i) {
    auto* b = new QLineEdit(cadreResultats);
    b->setObjectName(ui::nomIndice("TextNb", i));
    largeurChiffres(b, 8);
    nombres_[i] = b;
    lr->addWidget(etiquetteSaisie(cadreResultats, QString::fromUtf8(kLegendesResultats[i])), 0, i);
    lr->addWidget(b, 1, i);
  }
  racine->addWidget(cadreResultats);

  // What each ewe gets, and the strip of colours.
  moyenne_ = new QGroupBox(QStringLiteral(" Moyenne par animal"), this);
  moyenne_->setObjectName(QStringLiteral("FrameMoyenne"));
  auto* lm = new QGridLayout(moyenne_);
  for (int i = 0; i < 8; ++i) {
    auto* g = new QLineEdit(moyenne_);
    g->setObjectName(ui::nomIndice("TextGris", i));
    g->setReadOnly(true);
    // The grey boxes hold computed values, so they are read-only and the Tab key passes over them.
    g->setFocusPolicy(Qt::NoFocus);
    ui::colorer(g, QColor(224, 224, 224), Qt::black);
    ui::colorerChamp(g, QColor(224, 224, 224));
    largeurChiffres(g, 8);
    gris_[static_cast<std::size_t>(i)] = g;
    lm->addWidget(new QLabel(QString::fromUtf8(kLegendesResultats[i]), moyenne_), 0, i);
    lm->addWidget(g, 1, i);
  }
  auto* bande = new QWidget(moyenne_);
  bande->setObjectName(QStringLiteral("FrameBande"));
  auto* lb = new QHBoxLayout(bande);
  lb->setContentsMargins(0, 0, 0, 0);
  lb->setSpacing(0);
  auto* v = new QLabel(QStringLiteral("V"), bande);
  v->setObjectName(QStringLiteral("LabelV"));
  lb->addWidget(v);
  lb->addSpacing(4);
  for (int i = 0; i < 13; ++i) {
    auto* l = new QLabel(bande);
    l->setObjectName(ui::nomIndice("LabelA", i));
    // The squares stay uncoloured here; chargement finds them by name and paints them from kBande.
    l->setFixedSize(ui::twipsEnPixels(240), ui::twipsEnPixels(195));
    lb->addWidget(l);
  }
  lb->addStretch();
  lm->addWidget(bande, 2, 0, 1, 8);
  racine->addWidget(moyenne_);

  // The note.
  auto* note = new QHBoxLayout;
  note->addWidget(etiquetteSaisie(this, QStringLiteral(" Observation")), 0, Qt::AlignTop);
  observation_ = new QTextEdit(this);
  observation_->setObjectName(QStringLiteral("RichTextBox"));
  observation_->setAcceptRichText(false);
  // Tab leaves the note for the next control instead of typing a tab character into it.
  observation_->setTabChangesFocus(true);
  observation_->setMinimumHeight(ui::twipsEnPixels(735));
  note->addWidget(observation_, 1);
  racine->addLayout(note);

  // The ewe under way and the buttons.
  auto* bas = new QHBoxLayout;
  titre_ = new QLabel(this);
  titre_->setObjectName(QStringLiteral("LabelTitre"));
  {
    QFont f = titre_->font();
    f.setBold(true);
    titre_->setFont(f);
  }
  bas->addWidget(titre_, 1);
  auto* aptitudes = new QPushButton(QStringLiteral("Aptitudes"), this);
  aptitudes->setObjectName(QStringLiteral("Command2"));
  auto* enregistrer = new QPushButton(QStringLiteral("Enregistrer"), this);
  enregistrer->setObjectName(QStringLiteral("Command1"));
  for (QPushButton* b : {aptitudes, enregistrer}) {
    b->setMinimumWidth(std::max(ui::twipsEnPixels(1335), b->sizeHint().width()));
    b->setAutoDefault(true);
    bas->addWidget(b);
  }
  racine->addLayout(bas);

  calendrier_ = new ui::FrameCalendrier(this);
  calendrier_->placer(2400, 480, 4095, 2775);
  calendrier_->garderIndexPropre();
  for (int i = 0; i < 2; ++i) {
    calendrier_->lier(i, dates_[static_cast<std::size_t>(i)]);
    // The button is found by the name it was given above; both places must build it with the same
    // prefix and index.
    calendrier_->brancher(findChild<QPushButton*>(ui::nomIndice("CommandDate", i)), i);
  }

  // The boxes' rules.
  for (ui::BoiteMasquee* d : dates_)
    ui::installerChampPeriode(d, dates_[0], dates_[1], QString::fromUtf8(kTitreDatesSaisie));
  // Runs over all fourteen number boxes. The filter warns about the dates on entry, keys 0 to 7
  // refresh their grey box at each change of text, and keys from 20 up are checked on leaving.
  for (auto& [index, boite] : nombres_) {
    ui::installerChampNombre(boite);
    boite->installEventFilter(this);
    const int i = index;
    if (i < 8) connect(boite, &QLineEdit::textChanged, this, [this, i] { calculerMoyenne(i); });
    if (i >= 20) ui::equiper(boite)->surSortie([this, i] { controlerEntier(i); });
  }

  // The new contact is not read back here: the list is refilled when the sheet is activated again,
  // through event and RechargerVeterinaires.
  connect(plus, &QPushButton::clicked, this, [] { ui::OuvrirEditeurListe(kEditeurControleurs); });
  connect(aptitudes, &QPushButton::clicked, this, [] { ui::OuvrirFenetre(kAptitudes); });
  connect(enregistrer, &QPushButton::clicked, this, &LaitSaisie::Enregistrer);
}

// Looked up afresh at each call, so no pointer outlives the milk window. The result is null when
// that window is not found, and callers test it.
Lait* LaitSaisie::lait() const { return qobject_cast<Lait*>(ui::fenetre(ui::noms::kLait)); }

// Gives -1 without a milk window. As only 0 means a group control, -1 follows the one-ewe path
// wherever the mode is compared with 0.
int LaitSaisie::mode() const {
  const Lait* l = lait();
  return l ? l->modeSaisie() : -1;
}

// --- Loading and activation -----------------------------------------------------------------------

void LaitSaisie::chargement() {
  MettreAuPremierPlan(kGaucheSaisie, kHautSaisie, kLargeurSaisie, kHauteurSaisie);
  adjustSize();
  setWindowTitle(kTitreSaisie + partage::SuffixeTitre);
  // The calendar shows today, which " au" proposes.
  ui::InitialiserSaisieDatee(calendrier_, dates_[1]);
  // Also empties FormAppelante, so a name left there by an earlier window does not cause a second
  // refill.
  RemplirControleurs();
  for (int i = 0; i < 13; ++i)
    ui::colorer(findChild<QLabel*>(ui::nomIndice("LabelA", i)), QColor(kBande[i][0], kBande[i][1], 0), Qt::black);

  // Comes before the proposals, which need brebis_ filled to take its first ewe.
  lireBrebis(1);
  // Only a group control shows the grey boxes, yet they are kept up to date while hidden because
  // lireSaisie reads the results from them.
  moyenne_->setVisible(mode() == 0);
  // The proposals come from the first ewe's current lactation.
  if (!brebis_.empty())
    if (const auto p = propositionControle(brebis_.front().numNational)) {
      nombre(25)->setText(q(p->numControle));
      dates_[0]->setTexteOuVider(q(p->du));
    }
  // Comes after the dates are proposed: a focus given for this reason passes the test in
  // eventFilter, which complains of dates still blank.
  nombre(0)->setFocus(Qt::OtherFocusReason);
}

// The activation is only observed; the base class still handles the event, whatever its type.
bool LaitSaisie::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) RechargerVeterinaires();
  return ui::Feuille::event(e);
}

void LaitSaisie::RemplirControleurs() {
  // Emptied at once, otherwise each later activation would refill the list and wipe the controller
  // already chosen.
  partage::FormAppelante.clear();
  const QSignalBlocker bloque(controleur_);
  controleur_->clear();
  for (const LibelleFiche& f : libellesFichesTiers(compteurs::TiersSanit)) controleur_->addItem(q(f.texte), f.numero);
  // Qt selects the first item added to an empty list, so the selection is undone; otherwise the
  // first contact would be saved as controller without being chosen.
  controleur_->setCurrentIndex(-1);
  controleur_->setEditText(QString());
}

void LaitSaisie::RechargerVeterinaires() {
  if (partage::FormAppelante == kEditeurControleurs) RemplirControleurs();
}

// --- The ewes -----------------------------------------------------------------------------------------

void LaitSaisie::lireBrebis(int ligne) {
  Lait* l = lait();
  brebis_ = l ? l->brebisConcernees(ligne) : std::vector<BrebisLait>{};
  // Counted from row 1 whatever `ligne` is. With 12 ewes in rows 1 to 12 and a restart at row 5,
  // brebis_ holds 8 while " Contrôlées" still shows 12.
  nbAnimaux_ = l ? static_cast<int>(l->brebisConcernees(1).size()) : 0;
  courante_ = 0;
  // Drops any plan, along with its count of writes done; a caller that must keep an unfinished one
  // has to test plan_ first, as reprendreA does.
  plan_.reset();
  faites_ = 0;
  nombre(20)->setText(QString::number(nbAnimaux_));
  afficherBrebisCourante();
}

void LaitSaisie::reprendreA(int ligne) {
  // A control stopped half-way is completed first, on the ewes it began with.
  if (plan_) return;
  lireBrebis(ligne);
}

void LaitSaisie::afficherBrebisCourante() {
  // False for an empty list; the title is then cleared and the grid's current row is left where it
  // is.
  const bool dansLaListe = courante_ < static_cast<int>(brebis_.size());
  // The top line names the ewe the next save records, in the modes that record one ewe a save.
  if (mode() != 0 && dansLaListe) {
    const BrebisLait& b = brebis_[static_cast<std::size_t>(courante_)];
    titre_->setText(q(rogner(b.numNational) + "  " + rogner(b.travail) + "  " + rogner(b.nom)));
  } else {
    titre_->clear();
  }
  // The milk window's grid shows her row as the current one.
  if (Lait* l = lait(); l && dansLaListe) {
    ui::Grille* g = l->grille2();
    const BrebisLait& b = brebis_[static_cast<std::size_t>(courante_)];
    // The grid may have changed since the ewes were read, so the row is selected only if it still
    // exists and column 1 still holds her number.
    if (b.ligne < g->lignes() && g->texte(b.ligne, 1).toStdString() == b.numNational) {
      g->setLigne(b.ligne);
      g->setColonne(1);
    }
  }
}

// --- The boxes ----------------------------------------------------------------------------------------

void LaitSaisie::calculerMoyenne(int index) {
  QLineEdit* g = gris_[static_cast<std::size_t>(index)];
  // The laboratory results apply to each ewe as typed, so they are copied unchanged; only the
  // quantity, at index 0, may need a calculation.
  if (index != 0) {
    g->setText(nombre(index)->text());
    return;
  }
  g->setText(q(quantiteParBrebis(mode() == 0, nombre(0)->text().toStdString(), nombre(20)->text().toStdString())));
}

bool LaitSaisie::eventFilter(QObject* objet, QEvent* e) {
  if (e->type() == QEvent::FocusIn) {
    // Entering a number box from another control of the sheet, not the sheet coming back to the
    // front after a message box.
    const Qt::FocusReason raison = static_cast<QFocusEvent*>(e)->reason();
    // The message box of avertirDates gives the focus back with the active window reason. Without
    // this test, that return would open the message again, without end, as long as a date is
    // missing.
    if (raison != Qt::ActiveWindowFocusReason && raison != Qt::PopupFocusReason && raison != Qt::MenuBarFocusReason)
      avertirDates();
  }
  return ui::Feuille::eventFilter(objet, e);
}

// One missing date is enough for the message. A date counts as missing when nombreEnTete gives 0
// for its text.
void LaitSaisie::avertirDates() {
  // Informs without blocking: the box keeps the focus and takes what is typed.
  if (nombreEnTete(dates_[0]->texte().toStdString()) == 0 || nombreEnTete(dates_[1]->texte().toStdString()) == 0)
    ui::erreur(this, QString::fromUtf8(kCompleterDates), QString::fromUtf8(kTitreDatesControle));
}

// Accepts only 25 and 20 to 24, the keys wired to it: any other index would reach outside the
// names of the herd counts. Key 22, for example, takes name 2.
void LaitSaisie::controlerEntier(int index) {
  QLineEdit* b = nombre(index);
  if (entierArrondi(b->text().toStdString())) return;
  const char* nom = index == 25 ? "N° contrôle" : nomsTroupeau()[static_cast<std::size_t>(index - 20)];
  ui::erreur(this, q(messageNombreIncorrect(nom, b->text().toStdString())), QString::fromUtf8(kTitreEnregistrementLait));
  // Called after the message box has closed, so that the cursor ends in the refused box.
  ui::equiper(b)->reprendreFocus();
}

// --- The save -------------------------------------------------------------------------------------------

SaisieControle LaitSaisie::lireSaisie() const {
  SaisieControle s;
  s.du = dates_[0]->texte().toStdString();
  s.au = dates_[1]->texte().toStdString();
  s.numControle = nombre(25)->text().toStdString();
  s.reference = reference_->text().toStdString();
  s.controleur = controleur_->currentText().toStdString();
  for (int i = 0; i < 5; ++i) s.troupeau[static_cast<std::size_t>(i)] = nombre(20 + i)->text().toStdString();
  // Takes the grey boxes, not the white ones: in a group control the first holds the quantity per
  // ewe, not the quantity typed.
  for (int i = 0; i < 8; ++i) s.parBrebis[static_cast<std::size_t>(i)] = gris_[static_cast<std::size_t>(i)]->text().toStdString();
  s.observation = observationStockee(observation_->toPlainText().toStdString());
  // This is the count taken from the grid, which can differ from the " Contrôlées" sent in
  // troupeau[0], a box the user may edit.
  s.nbAnimaux = nbAnimaux_;
  return s;
}

// Works in two stages. Without a pending plan the entries are checked and planned; with one, the
// click goes straight to the writing, and anything typed since the failure is not read.
void LaitSaisie::Enregistrer() {
  if (!plan_) {
    // The ewes of this save: every one left in a group control, else the one named at the top.
    std::vector<BrebisLait> ceux;
    if (courante_ < static_cast<int>(brebis_.size())) {
      // With 12 ewes and courante_ at 0, a group control takes all 12; any other mode takes the
      // single ewe at courante_.
      if (mode() == 0)
        ceux.assign(brebis_.begin() + courante_, brebis_.end());
      else
        ceux.push_back(brebis_[static_cast<std::size_t>(courante_)]);
    }
    PlanControle plan;
    ChampRefuse champ = ChampRefuse::Aucun;
    std::string titre;
    // A refusal leaves plan_ unset, so the next click reads the corrected boxes again. champ tells
    // which box gets the focus, and Aucun moves it nowhere.
    if (Resultat r = planifierControle(lireSaisie(), ceux, plan, champ, titre); !r) {
      ui::erreur(this, q(r.message), q(titre));
      QWidget* boite = nullptr;
      switch (champ) {
        case ChampRefuse::Du: boite = dates_[0]; break;
        case ChampRefuse::Au: boite = dates_[1]; break;
        case ChampRefuse::NumControle: boite = nombre(25); break;
        case ChampRefuse::Aucun: break;
        // Relies on the herd fields following Troupeau0 without a gap, in the order of the boxes:
        // the value three after Troupeau0 gives box 23.
        default: boite = nombre(20 + static_cast<int>(champ) - static_cast<int>(ChampRefuse::Troupeau0)); break;
      }
      if (boite) boite->setFocus(Qt::OtherFocusReason);
      return;
    }
    plan_ = std::move(plan);
    faites_ = 0;
  }
  if (Resultat r = executerControle(*plan_, faites_); !r) {
    ui::erreur(this, q(r.message), QString::fromUtf8(kTitreEnregistrementLait));
    // plan_ and faites_ are kept on purpose, for the next click to resume with.
    return;
  }
  // The size is read before the reset that destroys the plan; apresEnregistrement needs it to move
  // on.
  const int enregistrees = static_cast<int>(plan_->brebis.size());
  plan_.reset();
  faites_ = 0;
  apresEnregistrement(enregistrees);
}

void LaitSaisie::apresEnregistrement(int enregistrees) {
  // Moves past the ewes just written: by 1 in the one-ewe modes, so 2 becomes 3, and to the end of
  // the list in a group control.
  courante_ += enregistrees;
  const int m = mode();
  if (m == 0 || courante_ >= static_cast<int>(brebis_.size())) {
    // Nothing uses the sheet's members after this call; keep it so, since the window is closing.
    ui::FermerFenetre(this);
    return;
  }
  // The next ewe: "Saisie individuelle" empties the quantity and the results, "(Qté)" the quantity.
  if (m == 1 || m == 2) {
    // Mode 1 clears boxes 0 to 7, mode 2 only box 0; any other mode keeps everything for the next
    // ewe. The dates, reference and controller are left in all of them.
    const int fin = m == 1 ? 8 : 1;
    for (int i = 0; i < fin; ++i) {
      nombre(i)->clear();
      // Follows the clearing of the white box, whose change of text makes calculerMoyenne write
      // this grey box again.
      gris_[static_cast<std::size_t>(i)]->clear();
    }
  }
  afficherBrebisCourante();
  nombre(0)->setFocus(Qt::OtherFocusReason);
}

}  // namespace korvel::lait
