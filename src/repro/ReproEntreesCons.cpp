/*
 * Builds the read-only view of one recorded lambing, fills it from the stored record and passes
 * the litter on screen to the weighing sheet. The constructor creates the boxes once; loading
 * fills the lists, then afficherAgnelage empties and refills the record boxes, and can run again
 * for another lambing. What to show comes from the shared values NumReproCourant and LotCourant,
 * while FormAppelante tells an activation which list to reload. The lists must be filled before a
 * lambing is shown, since the current lot is looked up among the items of combo1_[5]. agnelage_
 * stays 0 until a record is read, and gates the weighing.
 */
#include "ReproEntreesCons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "Agnelage.h"
#include "BoiteMasquee.h"
#include "Chemins.h"
#include "CombosAgnelage.h"
#include "ConsultationAgnelage.h"
#include "Conversions.h"
#include "Lots.h"
#include "Partage.h"
#include "PeseePortee.h"
#include "Texte.h"
#include "NomsFenetres.h"

namespace korvel::repro {
namespace {

// The design place of the sheet, in twips: the lambing sheet's.
constexpr int kGaucheConsultation = 1200, kHautConsultation = 1200, kLargeurConsultation = 9825,
              kHauteurConsultation = 6900;

// The captions of the "Etat au" counters.
const char* const kLegendesEtat[12] = {"Vivants", "Mâles",    "Femelles", "Morts",   "dont <48h",  "Retirés",
                                       "Sevrés",  "A sevrer", "Adoptés",  "Sortis",  "Restants",   "Age (jours)"};

// The box has no parent yet: the layout it is added to gives it one, and that panel then deletes
// it. A box made here and not laid out would have no owner.
QLineEdit* boiteConsultation(const QString& nom) {
  auto* b = new QLineEdit;
  b->setObjectName(nom);
  b->setReadOnly(true);
  return b;
}

// NoInsert keeps a text entered in the editable box from becoming an item of the list. The object
// name carries k, the list's position in combo1_.
QComboBox* listeConsultation(int k) {
  auto* c = new QComboBox;
  c->setObjectName(QStringLiteral("Combo1_%1").arg(k));
  c->setEditable(true);
  // As wide as the 40 characters a record's text holds, never measured over its items (a list of
  // lots or of contacts may hold 32,767 of them); the open list is as wide as its longest item.
  c->setMinimumContentsLength(40);
  // Under a policy that adjusts to the contents, the 40 characters would be just a floor and the
  // items would still be measured.
  c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  c->setInsertPolicy(QComboBox::NoInsert);
  return c;
}

// A "+" or calendar button of the lambing sheet's design: shown, inert.
QPushButton* boutonInerte(const QString& legende, const QString& nom) {
  auto* b = new QPushButton(legende);
  b->setObjectName(nom);
  return b;
}

// Takes columns c and c + 1, plus c + 2 with a button. A second group on the same row can start at
// c + 2 after a plain pair, but needs c + 3 after one with a button, or the two would share a
// cell.
void ligneConsultation(QGridLayout* g, int r, int c, const QString& legende, QWidget* w, QWidget* bouton = nullptr) {
  g->addWidget(new QLabel(legende), r, c);
  g->addWidget(w, r, c + 1);
  if (bouton) g->addWidget(bouton, r, c + 2);
}

}  // namespace

// The record boxes and lists must exist before the panels are laid out, because ligneConsultation
// takes each pointer as it is at the call. Controls that stay hidden are created too: the list
// helpers receive the whole combo1_ array, and portee reads the hidden counters.
Repro_Entrees_Cons::Repro_Entrees_Cons(QWidget* parent) : ui::Feuille(parent) {
  setObjectName(kNomAgnelageCons);
  setWindowTitle(kTitreAgnelageCons);
  auto* racine = new QVBoxLayout(this);

  for (int k = 0; k < 5; ++k) texte_[k] = boiteConsultation(QStringLiteral("Text_%1").arg(k));
  for (int k = 0; k < 8; ++k) nb_[k] = boiteConsultation(QStringLiteral("TextNb_%1").arg(k));
  for (int k = 0; k < 2; ++k) poidsNaissance_[k] = boiteConsultation(QStringLiteral("TextNb_%1").arg(16 + k));
  for (int k = 0; k < 7; ++k) combo1_[k] = listeConsultation(k);
  for (int k = 0; k < 2; ++k) {
    date_[k] = new ui::BoiteMasquee(QStringLiteral("##/##/####"), nullptr);
    date_[k]->setObjectName(QStringLiteral("MaskEdBoxDate_%1").arg(k));
    riche_[k] = new QTextEdit;
    riche_[k]->setObjectName(QStringLiteral("RichTextBox_%1").arg(k));
    riche_[k]->setAcceptRichText(false);
    riche_[k]->setReadOnly(true);
    riche_[k]->setMaximumHeight(60);
  }
  heure_ = new ui::BoiteMasquee(QStringLiteral("##:##"), nullptr);
  heure_->setObjectName(QStringLiteral("MaskEdBoxHeure"));

  // The top panel: the ewe, her rank and the default breed; the ram and its breed.
  auto* haut = new QGroupBox(QStringLiteral(" Brebis"));
  haut->setObjectName(QStringLiteral("XFrame_0"));
  auto* gh = new QGridLayout(haut);
  ligneConsultation(gh, 0, 0, QStringLiteral(" Brebis"), texte_[0]);
  ligneConsultation(gh, 0, 2, QStringLiteral(" Rang agnelage"), nb_[0]);
  ligneConsultation(gh, 0, 4, QStringLiteral(" Race"), combo1_[1], boutonInerte(QStringLiteral("+"), QStringLiteral("CommandPlus_1")));
  ligneConsultation(gh, 1, 0, QStringLiteral(" Bélier"), texte_[4]);
  ligneConsultation(gh, 1, 4, QStringLiteral(" Race"), combo1_[0]);
  // Disabling the panel disables each box and button laid in it, so the editable lists take no
  // typing and the "+" needs no handler. The code can still set their texts.
  haut->setEnabled(false);
  racine->addWidget(haut);

  // The lambs: their short numbers and the litter's weights; the lambing sheet's numbering hidden.
  auto* portee = new QGroupBox;
  portee->setObjectName(QStringLiteral("Frame2"));
  auto* gp = new QGridLayout(portee);
  agneaux_ = new QListWidget;
  agneaux_->setObjectName(QStringLiteral("ListAgneaux"));
  agneaux_->setMaximumHeight(110);
  gp->addWidget(new QLabel(QStringLiteral(" Liste des agneaux")), 0, 0);
  gp->addWidget(agneaux_, 1, 0, 3, 1);
  ligneConsultation(gp, 1, 1, QStringLiteral(" Poids tot"), nb_[6]);
  ligneConsultation(gp, 2, 1, QStringLiteral(" Poids indiv"), nb_[7]);
  // The order matters: the object names below are given by position, so a control inserted in the
  // middle would shift them.
  QWidget* numerotation[] = {boiteConsultation(QStringLiteral("TextIdent")),
                             boiteConsultation(QStringLiteral("ComboOrdre")),
                             new QPushButton(QStringLiteral("Mâle")),
                             new QPushButton(QStringLiteral("Femelle")),
                             new QRadioButton(QStringLiteral("Poids total")),
                             new QRadioButton(QStringLiteral("Poids unitaire")),
                             new QCheckBox(QStringLiteral("Sevré")),
                             new QListWidget};
  numerotation[2]->setObjectName(QStringLiteral("CommandOrdre_0"));
  numerotation[3]->setObjectName(QStringLiteral("CommandOrdre_1"));
  numerotation[4]->setObjectName(QStringLiteral("OptionPoids_0"));
  numerotation[5]->setObjectName(QStringLiteral("OptionPoids_1"));
  numerotation[6]->setObjectName(QStringLiteral("CheckSevré"));
  numerotation[7]->setObjectName(QStringLiteral("ListEDE"));
  // They all share cell (4, 0), which works only because they are hidden. The explicit hide holds
  // when the panel is shown later; without it they would appear on top of one another.
  for (QWidget* w : numerotation) {
    gp->addWidget(w, 4, 0);
    w->hide();
  }
  const char* const legendesCompteurs[5] = {" Total", " Mâles", " Femelles", " Momifiés", " Morts-nés"};
  // Captions count from 0 and counters from 1: k = 1 pairs " Total" with nb_[1], k = 5 pairs "
  // Morts-nés" with nb_[5]. The boxes are hidden but still in use, as portee hands their texts to
  // the weighing sheet.
  for (int k = 1; k <= 5; ++k) {
    auto* legende = new QLabel(QString::fromUtf8(legendesCompteurs[k - 1]));
    gp->addWidget(legende, 4, 1);
    gp->addWidget(nb_[k], 4, 2);
    legende->hide();
    nb_[k]->hide();
  }
  portee->setEnabled(false);
  racine->addWidget(portee);

  // The lot: the lambing record's category and lot, the details of the lot LotCourant names.
  auto* lot = new QGroupBox;
  lot->setObjectName(QStringLiteral("XFrame_2"));
  auto* gl = new QGridLayout(lot);
  ligneConsultation(gl, 0, 0, QStringLiteral(" Catégorie"), combo1_[4], boutonInerte(QStringLiteral("+"), QStringLiteral("CommandPlus_4")));
  ligneConsultation(gl, 1, 0, QStringLiteral(" Lot d'appartenance"), combo1_[5],
                    boutonInerte(QStringLiteral("+"), QStringLiteral("CommandPlus_5")));
  ligneConsultation(gl, 2, 0, QStringLiteral(" Localisation 1"), texte_[1]);
  ligneConsultation(gl, 3, 0, QStringLiteral(" Localisation 2"), texte_[2]);
  ligneConsultation(gl, 4, 0, QStringLiteral(" Du"), date_[1], boutonInerte(QStringLiteral("..."), QStringLiteral("CommandDate_1")));
  ligneConsultation(gl, 5, 0, QStringLiteral(" Obs"), riche_[1]);
  auto* type = new QLabel(QStringLiteral(" Type"));
  QPushButton* plusType = boutonInerte(QStringLiteral("+"), QStringLiteral("CommandPlus_2"));
  // ligneConsultation does not return the label it makes, so this row gets an empty one, and the
  // "Type" label goes into the same cell through a pointer that lets it be hidden with its list
  // and button.
  ligneConsultation(gl, 6, 0, QString(), combo1_[2], plusType);
  gl->addWidget(type, 6, 0);
  for (QWidget* w : {static_cast<QWidget*>(type), static_cast<QWidget*>(combo1_[2]), static_cast<QWidget*>(plusType)}) w->hide();
  texte_[3]->hide();
  // Laying the hidden box in the panel gives it a parent, and so an owner that deletes it.
  gl->addWidget(texte_[3], 6, 1);
  lot->setEnabled(false);
  racine->addWidget(lot);

  // The birth.
  auto* naissance = new QGroupBox(QStringLiteral("Naissance"));
  naissance->setObjectName(QStringLiteral("XFrame_1"));
  auto* gb = new QGridLayout(naissance);
  ligneConsultation(gb, 0, 0, QStringLiteral(" Date"), date_[0]);
  ligneConsultation(gb, 0, 2, QStringLiteral(" Heure"), heure_);
  ligneConsultation(gb, 1, 0, QStringLiteral(" Intervenant"), combo1_[3], boutonInerte(QStringLiteral("+"), QStringLiteral("CommandPlus_3")));
  ligneConsultation(gb, 2, 0, QStringLiteral(" Obs"), riche_[0]);
  ligneConsultation(gb, 3, 0, QStringLiteral(" Poids tot."), poidsNaissance_[0]);
  ligneConsultation(gb, 3, 2, QStringLiteral(" Poids unit."), poidsNaissance_[1]);
  QPushButton* calendrier = boutonInerte(QStringLiteral("..."), QStringLiteral("CommandDate_0"));
  gb->addWidget(calendrier, 0, 4);
  calendrier->hide();
  naissance->setEnabled(false);
  racine->addWidget(naissance);

  // The foot: the hidden "Enregistrement", which does nothing here.
  boutons_ = new QHBoxLayout;
  boutons_->setObjectName(QStringLiteral("RangeeBoutons"));
  boutons_->addStretch(1);
  command1_ = new QPushButton(QStringLiteral("Enregistrement"));
  command1_->setObjectName(QStringLiteral("Command1"));
  command1_->hide();
  // In its place, the weighing of the litter shown.
  commandPesee_ = new QPushButton(QStringLiteral("Pesées de la portée"));
  commandPesee_->setObjectName(QStringLiteral("CommandPesee"));
  // Disabled until afficherAgnelage has filled the boxes from a record.
  commandPesee_->setEnabled(false);
  connect(commandPesee_, &QPushButton::clicked, this, [this] { PeserPortee(); });
  boutons_->addWidget(commandPesee_);
  boutons_->addWidget(command1_);
  racine->addLayout(boutons_);

  // What the sheet carries unseen: the litter state and the adoption frame's list.
  auto* etat = new QGroupBox(QStringLiteral("Etat au"), this);
  etat->setObjectName(QStringLiteral("FrameEtat"));
  auto* ge = new QGridLayout(etat);
  for (int k = 0; k < 12; ++k) {
    etat_[k] = new QLineEdit;
    etat_[k]->setObjectName(QStringLiteral("TextNbGr_%1").arg(k));
    // Two blocks of six rows: k = 1 gives row 1, column 0, and k = 7 gives row 1, column 2, each
    // box lying one column to the right of its caption.
    ligneConsultation(ge, k % 6, 2 * (k / 6), QString::fromUtf8(kLegendesEtat[k]), etat_[k]);
  }
  // The frame is a child of the sheet but in none of its layouts; left visible, it would lie over
  // the panels. The counters still live and die with the sheet.
  etat->hide();
  auto* adoption = new QGroupBox(QStringLiteral("Adoption - Retrait"), this);
  adoption->setObjectName(QStringLiteral("FrameAdoption"));
  (new QVBoxLayout(adoption))->addWidget(combo1_[6]);
  adoption->hide();
}

bool Repro_Entrees_Cons::event(QEvent* e) {
  // The lists are brought up to date before the base class handles the activation, which still
  // receives the event.
  if (e->type() == QEvent::WindowActivate) RechargerListes();
  return ui::Feuille::event(e);
}

// --- Loading ------------------------------------------------------------------------------------------

void Repro_Entrees_Cons::afficherLotCourant() {
  // The match is on the whole text, case included. When no item carries it, the lot's boxes stay
  // as afficherAgnelage has just left them, empty.
  const int courant = combo1_[5]->findText(partage::LotCourant);
  if (courant < 0) return;
  afficherTexteListe(combo1_[5], combo1_[5]->itemText(courant));
  // The item's data is the lot's number, the key for reading its record. If that read fails, the
  // name stays shown without its details.
  const auto lot = lireLot(combo1_[5]->itemData(courant).toInt());
  if (!lot) return;
  texte_[1]->setText(q(rogner(lot->Localisation1)));
  texte_[2]->setText(q(rogner(lot->Localisation2)));
  date_[1]->setTexteOuVider(q(lot->Du));
  riche_[1]->setPlainText(lignesEcran(rogner(lot->Observation)));
}

// The record is shown last, because afficherAgnelage needs the lists filled. The title suffix is
// appended to the current title, so a second run on the same sheet would add it twice; another
// lambing goes through afficherAgnelage instead.
void Repro_Entrees_Cons::chargement() {
  MettreAuPremierPlan(kGaucheConsultation, kHautConsultation, kLargeurConsultation, kHauteurConsultation);
  setWindowTitle(windowTitle() + partage::SuffixeTitre);
  remplirListesAgnelage(combo1_);
  afficherAgnelage(partage::NumReproCourant);
}

void Repro_Entrees_Cons::afficherAgnelage(int numero) {
  // Reset before anything is read, so a number without a record leaves the sheet at 0 with the
  // weighing disabled, not tied to the lambing shown before.
  agnelage_ = 0;
  commandPesee_->setEnabled(false);
  for (QLineEdit* b : {texte_[0], texte_[1], texte_[2], texte_[4], nb_[0], nb_[1], nb_[6], nb_[7]}) b->clear();
  date_[0]->vider();
  date_[1]->vider();
  riche_[0]->clear();
  riche_[1]->clear();
  agneaux_->clear();
  afficherTexteListe(combo1_[0], QString());
  afficherTexteListe(combo1_[3], QString());
  afficherTexteListe(combo1_[4], QString::fromUtf8(kCategorieAgneaux));
  afficherTexteListe(combo1_[5], QString());
  // Must run after the emptying, which would erase the lot's details, and before the record is
  // shown, because it also writes combo1_[5]: the other way round, LotCourant's name would replace
  // the lot of the record. Without a record, LotCourant's lot remains.
  afficherLotCourant();

  const auto c = lireConsultationAgnelage(numero);
  if (!c) return;
  agnelage_ = c->numero;
  texte_[0]->setText(q(c->brebis));
  afficherTexteListe(combo1_[5], q(c->lot));
  afficherTexteListe(combo1_[4], q(c->categorie));
  nb_[0]->setText(q(c->rang));
  date_[0]->setTexteOuVider(q(c->date));
  afficherTexteListe(combo1_[3], q(c->intervenant));
  riche_[0]->setPlainText(lignesEcran(c->observation));
  nb_[1]->setText(q(c->nbAgneaux));
  for (const std::string& a : c->agneaux) agneaux_->addItem(q(a));
  nb_[7]->setText(q(c->poidsIndividuel));
  nb_[6]->setText(q(c->poidsTotal));
  texte_[4]->setText(q(c->belier));
  afficherTexteListe(combo1_[0], q(c->raceBelier));
  commandPesee_->setEnabled(true);
}

// Reads the boxes and not the record again, so counters another sheet has changed meanwhile go
// along as they stand. The counts shift by one: comptes[0] comes from nb_[1], since nb_[0] is the
// rank. Everything is passed as text, an empty box as an empty string.
ui::PorteePesee Repro_Entrees_Cons::portee() const {
  ui::PorteePesee p;
  p.brebis = texte_[0]->text().toStdString();
  p.rang = nb_[0]->text().toStdString();
  for (int k = 0; k < 5; ++k) p.comptes[static_cast<std::size_t>(k)] = nb_[k + 1]->text().toStdString();
  p.poidsTotal = nb_[6]->text().toStdString();
  p.poidsIndividuel = nb_[7]->text().toStdString();
  p.vivants = etat_[0]->text().toStdString();
  p.categorie = combo1_[4]->currentText().toStdString();
  p.lot = combo1_[5]->currentText().toStdString();
  p.dateAgnelage = date_[0]->texte().toStdString();
  return p;
}

// The test repeats the button's disabled state for callers that reach this public method directly.
void Repro_Entrees_Cons::PeserPortee() {
  if (agnelage_ > 0) ui::ouvrirPeseePortee(portee());
}

QStringList Repro_Entrees_Cons::agneaux() const {
  QStringList l;
  for (int k = 0; k < agneaux_->count(); ++k) l << agneaux_->item(k)->text();
  return l;
}

// FormAppelante is shared by the windows, so a name left in it would outlive this sheet.
void Repro_Entrees_Cons::dechargement() { partage::FormAppelante.clear(); }

void Repro_Entrees_Cons::RechargerListes() {
  // f is a reference to the shared name, not a copy, so it reads empty once FormAppelante is
  // cleared; the clearing therefore comes last. It also keeps the next activation from reloading
  // the same list, whereas a name that led to no reload is left in place.
  const QString& f = partage::FormAppelante;
  if (!rechargerListeAgnelage(combo1_, f, true)) return;
  if (f == QLatin1String(ui::noms::kPropAnimLots)) combo1_[6]->clear();
  partage::FormAppelante.clear();
}

}  // namespace korvel::repro
