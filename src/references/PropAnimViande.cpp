/*
 * Edits the reproduction and milk parameters, the growth references by age and the list of
 * performance criteria in one window. chargement fills the boxes and the two lists from the files,
 * and dechargement writes four files back, so a changed parameter box reaches its file only when
 * the window unloads. The growth references live in croissance_, and ages_ shows them row for row;
 * insertions and deletions must touch both at the same place. The criteria are handled by
 * criteres_, whose ToucheEdition flag is shared by the key rules of Text1 and of the number boxes.
 */
#include "PropAnimViande.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "Champs.h"
#include "Chemins.h"
#include "Conversions.h"
#include "EditeurPropositions.h"
#include "EditeursListes.h"
#include "Messages.h"
#include "ParametresElevage.h"
#include "PropExplStyle.h"
#include "Texte.h"
#include "NomsFenetres.h"

namespace korvel::references {
namespace {

const QColor kBleuCadreViande(0, 0, 128);
// In twips: chargement compares the size with pixel sizes multiplied by 15, so the width of 4920
// stands for 328 pixels.
constexpr int kGaucheViande = 10350, kHautViande = 1440, kLargeurViande = 4920, kHauteurViande = 9585;

// The boxes of the parameters: box number and the most digits typed.
struct BoiteEntiere {
  int k;
  int longueur;
};
// The box number is both the index in boites_ and the end of the object name. The numbers have
// gaps: 9, 11 and 12 have no box, so boite() must not be asked for them.
constexpr BoiteEntiere kBoitesEntieres[] = {{0, 3}, {1, 3}, {2, 2}, {10, 2}, {8, 2}, {16, 3}, {13, 3}, {14, 3},
                                            {15, 3}, {3, 4}, {4, 4}, {5, 4}, {6, 3}, {7, 4}};
// The boxes read from and written to the files, in their order in each file.
constexpr int kBoitesPropViande[5] = {0, 1, 2, 10, 8};
// Boxes 0, 1, 2 and 10 are in both tables: their values go into both files at the unloading, but
// chargement shows them from the first one. The order here is the order of the values in the file,
// so moving an entry changes what is read and written.
constexpr int kBoitesPropLait[8] = {0, 1, 2, 13, 14, 15, 16, 10};

bool estToucheEdition(int cle) { return cle == Qt::Key_Backspace || cle == Qt::Key_Delete || cle == Qt::Key_Cancel; }
// Key_Return is the main key, Key_Enter the one of the numeric keypad.
bool estToucheEntree(int cle) { return cle == Qt::Key_Return || cle == Qt::Key_Enter; }

QLabel* legendeViande(const QString& texte, QWidget* parent, const QColor& fond = kOrangeEtiquette) {
  auto* l = new QLabel(texte, parent);
  peindreEtiquetteExpl(l, fond);
  // Keeps the layouts from squeezing a label below the width of its caption.
  l->setMinimumWidth(ui::largeurLegende(l, texte));
  return l;
}

QGroupBox* cadreViande(const QString& titre, const char* nom, QWidget* parent) {
  auto* c = new QGroupBox(titre, parent);
  c->setObjectName(QLatin1String(nom));
  peindreCadreExpl(c, kOrangeCadre, kBleuCadreViande);
  return c;
}

}  // namespace

const QStringList& editeursApresViande() {
  // Built at the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const QStringList noms = {ui::noms::kPropAnimCateg,      ui::noms::kPropAnimEspeces,
                                   ui::noms::kPropAnimLots,       ui::noms::kPropAnimRaces,
                                   ui::noms::kPropAnimReproMales, ui::noms::kPropAnimReproFem};
  return noms;
}

// The order of construction matters: the number boxes come first because the frames place them
// through boite(), and criteres_ must exist before the key rules are installed, since these take a
// reference into it.
PropAnimViande::PropAnimViande(QWidget* parent) : ui::Feuille(parent) {
  setObjectName(ui::noms::kPropAnimViande);
  setWindowTitle(kTitreViande);
  setWindowFlag(Qt::WindowMinimizeButtonHint, false);
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, kOrangeCadre);
  setPalette(p);
  setFont(policeExpl(this));

  for (const BoiteEntiere& b : kBoitesEntieres) {
    auto* boite = new QLineEdit(this);
    boite->setObjectName(QStringLiteral("TextInteger_%1").arg(b.k));
    boite->setMaxLength(b.longueur);
    // Room for one digit more than the box accepts, plus 10 pixels for the border: a box of 3
    // digits is as wide as "0000" plus 10. The boxes start as children of the window and move to a
    // frame when its layout takes them.
    boite->setFixedWidth(boite->fontMetrics().horizontalAdvance(QString(b.longueur + 1, QLatin1Char('0'))) + 10);
    boites_[b.k] = boite;
  }
  // Each call makes a new label, as one widget can stand in only one cell.
  const auto jours = [this] { return legendeViande(QStringLiteral(" jours"), this); };

  // Reproduction.
  auto* repro = cadreViande(QStringLiteral("Reproduction"), "PropReproFrame", this);
  auto* gr = new QGridLayout(repro);
  gr->addWidget(legendeViande(QStringLiteral(" Durée gestation"), repro), 0, 0);
  gr->addWidget(boite(0), 0, 1);
  gr->addWidget(jours(), 0, 2);
  gr->addWidget(legendeViande(QStringLiteral(" Age repro (mois)"), repro), 1, 0);
  gr->addWidget(boite(2), 1, 1);
  gr->addWidget(legendeViande(QStringLiteral(" I M B"), repro), 1, 2);
  gr->addWidget(boite(1), 1, 3);
  gr->addWidget(legendeViande(QStringLiteral(" Retour chaleurs"), repro), 2, 0);
  gr->addWidget(boite(10), 2, 1);
  gr->addWidget(jours(), 2, 2);
  gr->addWidget(legendeViande(QStringLiteral(" Age du sevrage"), repro), 3, 0);
  gr->addWidget(boite(8), 3, 1);
  gr->addWidget(jours(), 3, 2);
  gr->setColumnStretch(4, 1);

  // Milk.
  auto* lait = cadreViande(QStringLiteral("Lait"), "PropLaitFrame", this);
  auto* gl = new QGridLayout(lait);
  gl->addWidget(legendeViande(QStringLiteral(" Durée lactation moyenne"), lait), 0, 0);
  gl->addWidget(boite(16), 0, 1);
  // Spans columns 2 and 3, which the row below uses for the second and third thresholds.
  gl->addWidget(jours(), 0, 2, 1, 2);
  gl->addWidget(legendeViande(QStringLiteral(" Seuils cellules (x 1000)"), lait), 1, 0);
  gl->addWidget(boite(13), 1, 1);
  gl->addWidget(boite(14), 1, 2);
  gl->addWidget(boite(15), 1, 3);
  gl->setColumnStretch(4, 1);

  // Growth references.
  cadreCroissance_ = cadreViande(QStringLiteral("Croissance"), "PropCroissFrame", this);
  auto* gc = new QGridLayout(cadreCroissance_);
  gc->addWidget(legendeViande(QStringLiteral(" Ages pesées (jours)"), cadreCroissance_), 0, 0);
  ages_ = new QListWidget(cadreCroissance_);
  ages_->setObjectName(QStringLiteral("List0"));
  ages_->setSelectionMode(QAbstractItemView::SingleSelection);
  ages_->setFixedWidth(ages_->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 40);
  gc->addWidget(ages_, 1, 0, 3, 1);
  auto* plus = new QPushButton(QStringLiteral("+"), cadreCroissance_);
  plus->setObjectName(QStringLiteral("Command0"));
  plus->setFixedWidth(ui::largeurLegende(plus, QStringLiteral("+")) + 8);
  gc->addWidget(plus, 1, 1, Qt::AlignLeft | Qt::AlignTop);
  gc->addWidget(legendeViande(QStringLiteral(" Poids type à cet âge (kg)"), cadreCroissance_), 2, 1);
  gc->addWidget(boite(3), 2, 2);
  gc->addWidget(legendeViande(QStringLiteral(" GMQ type à cet âge (gr)"), cadreCroissance_), 3, 1);
  gc->addWidget(boite(4), 3, 2);
  gc->setColumnStretch(3, 1);
  // Boxes 3 and 4 only show the reference selected in ages_; new values are typed in boxes 5, 6
  // and 7 of the entry frame.
  boite(3)->setEnabled(false);
  boite(4)->setEnabled(false);

  // Performance criteria.
  auto* perf = cadreViande(QStringLiteral("Aptitudes et Performances"), "PropPerfFrame", this);
  auto* gp = new QGridLayout(perf);
  listeCriteres_ = new QListWidget(perf);
  listeCriteres_->setObjectName(QStringLiteral("List1"));
  gp->addWidget(listeCriteres_, 0, 0, 1, 2);
  gp->addWidget(legendeViande(QStringLiteral(" Intitulé"), perf), 1, 0);
  texteCritere_ = new QLineEdit(perf);
  texteCritere_->setObjectName(QStringLiteral("Text1"));
  gp->addWidget(texteCritere_, 1, 1);

  // The growth entry frame, over the top of the criteria list while shown.
  saisieCroissance_ = cadreViande(QStringLiteral("Croissance (enregistrement)"), "PropCroissFrameEnreg", perf);
  auto* ge = new QGridLayout(saisieCroissance_);
  auto* fermerSaisie = new QPushButton(QStringLiteral("X"), saisieCroissance_);
  fermerSaisie->setObjectName(QStringLiteral("Command3"));
  fermerSaisie->setFixedWidth(ui::largeurLegende(fermerSaisie, QStringLiteral("X")) + 8);
  ge->addWidget(fermerSaisie, 0, 2, Qt::AlignRight);
  ge->addWidget(legendeViande(QStringLiteral(" Age pesée (jours)"), saisieCroissance_, kOrangeCadre), 1, 0);
  ge->addWidget(boite(5), 1, 1);
  ge->addWidget(legendeViande(QStringLiteral(" Poids type à cet âge (kg)"), saisieCroissance_, kOrangeCadre), 2, 0);
  ge->addWidget(boite(6), 2, 1);
  ge->addWidget(legendeViande(QStringLiteral(" GMQ type à cet âge (gr)"), saisieCroissance_, kOrangeCadre), 3, 0);
  ge->addWidget(boite(7), 3, 1);
  auto* enregistrerCroissance = new QPushButton(QStringLiteral("Enregistrer"), saisieCroissance_);
  enregistrerCroissance->setObjectName(QStringLiteral("Command2"));
  ge->addWidget(enregistrerCroissance, 4, 2, Qt::AlignRight);
  ge->setColumnStretch(2, 1);
  // This frame belongs to no layout of its parent, so it covers the criteria instead of pushing
  // them; AfficherSaisieCroissance gives it its place and size at each opening.
  saisieCroissance_->hide();

  auto* enregistrer = new QPushButton(QStringLiteral("Enregistrer"), this);
  enregistrer->setObjectName(QStringLiteral("Command1"));
  enregistrer->setMinimumWidth(std::max(ui::twipsEnPixels(1095), ui::largeurLegende(enregistrer, enregistrer->text())));

  auto* racine = new QVBoxLayout(this);
  racine->setContentsMargins(ui::twipsEnPixels(120), ui::twipsEnPixels(60), ui::twipsEnPixels(120), ui::twipsEnPixels(60));
  racine->addWidget(repro);
  racine->addWidget(lait);
  racine->addWidget(cadreCroissance_, 1);
  racine->addWidget(perf, 2);
  racine->addWidget(enregistrer, 0, Qt::AlignRight);

  // The criteria: a label-only list. Text1's keys are the window's own (below).
  ui::ReglesEditeur regles;
  regles.libelleNu = true;
  criteres_ = new ui::EditeurPropositions(listeCriteres_, texteCritere_, nullptr, regles);
  connect(enregistrer, &QPushButton::clicked, this, [this] { criteres_->Enregistrer(); });
  installerTexteCritere();
  for (const BoiteEntiere& b : kBoitesEntieres) installerBoiteEntiere(boite(b.k));
  // The age is rewritten in its normal form when the box is left. EnregistrerCroissance applies
  // the same conversion again, so what is stored does not depend on the box having lost the focus
  // first.
  ui::equiper(boite(5))->surSortie([this] { boite(5)->setText(q(ageCroissance(boite(5)->text().toStdString()))); });

  connect(plus, &QPushButton::clicked, this, &PropAnimViande::AfficherSaisieCroissance);
  connect(fermerSaisie, &QPushButton::clicked, this, &PropAnimViande::MasquerSaisieCroissance);
  connect(enregistrerCroissance, &QPushButton::clicked, this, &PropAnimViande::EnregistrerCroissance);
  connect(ages_, &QListWidget::itemClicked, this, &PropAnimViande::AfficherCroissance);
  // Sends the keys of the list through eventFilter, where SupprimerCroissance sees them before the
  // list does.
  ages_->installEventFilter(this);

  // Tab order: the parameters from top to bottom, the growth list, the criteria.
  QWidget* precedent = nullptr;
  // The element type is spelled out because the widgets are of different classes. Each one is
  // chained to the one before it; boxes 3 and 4 are left out, being disabled.
  for (QWidget* w : std::initializer_list<QWidget*>{boite(0), boite(2), boite(1), boite(10), boite(8), boite(16),
                                                    boite(13), boite(14), boite(15), ages_, plus, boite(5), boite(6),
                                                    boite(7), enregistrerCroissance, listeCriteres_, texteCritere_,
                                                    enregistrer}) {
    if (precedent) setTabOrder(precedent, w);
    precedent = w;
  }
}

void PropAnimViande::installerTexteCritere() {
  ui::ReglesChamp* r = ui::equiper(texteCritere_);
  // A reference to the editor's own flag, kept by the rules below after this method returns, so
  // criteres_ must live as long as the field can receive keys.
  bool& toucheEdition = criteres_->modele().ToucheEdition;
  // Before Enter as Tab: an editing key arms the next character; Enter saves the criterion and
  // leaves the focus where the save put it.
  r->surTouche([this, &toucheEdition](int cle) {
    if (ui::SignalerToucheEdition(cle, toucheEdition)) return false;
    if (!estToucheEntree(cle)) return false;
    // Enter while the flag is raised only lowers it and saves nothing; with the flag down, Enter
    // saves.
    if (toucheEdition) {
      toucheEdition = false;
      return false;
    }
    criteres_->Enregistrer();
    return true;
  });
  ui::installerChampTexte(texteCritere_);
  r->surCaractere([&toucheEdition](int&) { toucheEdition = false; });
  texteCritere_->setMaxLength(ui::kLongueurSaisieLibelle);
}

void PropAnimViande::installerBoiteEntiere(QLineEdit* b) {
  ui::ReglesChamp* r = ui::equiper(b);
  bool& toucheEdition = criteres_->modele().ToucheEdition;
  // Backspace, Delete and Cancel empty the whole box; Enter presses the criteria's "Enregistrer".
  r->surTouche([this, b, &toucheEdition](int cle) {
    if (estToucheEdition(cle)) {
      b->clear();
      return cle != Qt::Key_Backspace;  // Backspace goes on to the filter below
    }
    if (!estToucheEntree(cle)) return false;
    if (toucheEdition) {
      toucheEdition = false;
      return false;
    }
    criteres_->Enregistrer();
    return true;
  });
  ui::installerChampTexte(b);
  r->surCaractere([b, &toucheEdition](int& c) {
    if (toucheEdition) {
      toucheEdition = false;
      return;
    }
    // The filter can ask for two things at once, an emptied box and another character. The code
    // comes by reference, so writing it back is what replaces the typed character.
    const ui::FrappeCode f = ui::FiltrerCodeNumerique(c);
    if (f.viderBoite) b->clear();
    c = f.caractere;
  });
}

void PropAnimViande::chargement() {
  // The design's size, larger when the captions and boxes need more room at the font in use.
  const QSize utile = minimumSizeHint();
  // Pixels are turned into twips before the comparison: a minimum width of 400 pixels gives 6000
  // and wins over 4920, while 300 gives 4500 and the design width stays.
  const int largeur = std::max(kLargeurViande, utile.width() * 15), hauteur = std::max(kHauteurViande, utile.height() * 15);
  MettreAuPremierPlan(kGaucheViande, kHautViande, largeur, hauteur);

  criteres_->ChargerListeCodifiee(chemins::PerfViande);
  const ParametresElevage p = lireParametresElevage();
  // The position in the file is not the box number: value 3 goes to box 10 and value 4 to box 8.
  for (int i = 0; i < 5; ++i) ui::afficherTexteEntier(boite(kBoitesPropViande[i]), q(p.viande[static_cast<std::size_t>(i)]), boite(kBoitesPropViande[i])->maxLength());

  croissance_.rechargerLecture(lireListeEnEdition(chemins::CroissViande));
  ages_->clear();
  // The rows are added in the order of croissance_, so a row number of ages_ can be used as a line
  // number there.
  for (const LigneProposition& l : croissance_.lignes()) ages_->addItem(q(l.texte));
  if (ages_->count() > 0) ages_->setCurrentRow(0);
  // Called by hand because setCurrentRow does not emit itemClicked. With an empty list the current
  // row is -1 and boxes 3 and 4 are simply cleared.
  AfficherCroissance();

  // Positions 3 to 6 are boxes 13, 14, 15 and 16; the other four positions are boxes already
  // filled from p.viande.
  for (int i = 3; i < 7; ++i)
    ui::afficherTexteEntier(boite(kBoitesPropLait[i]), q(p.lait[static_cast<std::size_t>(i)]), boite(kBoitesPropLait[i])->maxLength());
}

QString PropAnimViande::valeur(int k) const { return boite(k)->text(); }

void PropAnimViande::dechargement() {
  const auto nombre = [this](int k) { return entierEnTete(valeur(k).toStdString()); };
  std::vector<long> viande, lait;
  for (int k : kBoitesPropViande) viande.push_back(nombre(k));
  for (int k : kBoitesPropLait) lait.push_back(nombre(k));
  // The four writes run in this order while the array is built, before any result is looked at, so
  // a failure in one does not keep the others from being tried. Each failure then gets its own
  // message, and the other editors are shown again whatever the outcome.
  const Resultat ecritures[] = {
      criteres_->EcrireListeCodifiee(chemins::PerfViande, kListeCriteres),
      ecrireValeursEntieres(chemins::PropViande, viande),
      ui::ecrireListeEditee(this, chemins::CroissViande, croissance_, kListeCroissance),
      ecrireValeursEntieres(chemins::PropLait, lait),
  };
  for (const Resultat& r : ecritures)
    if (!r) ui::erreur(this, q(r.message));
  ui::ReafficherEditeursPropAnim(editeursApresViande(), objectName());
}

// --- Growth references ------------------------------------------------------------------------------

void PropAnimViande::AfficherSaisieCroissance() {
  // As large as the growth frame, at the top left of the criteria frame.
  saisieCroissance_->setGeometry(QRect(QPoint(0, 0), cadreCroissance_->size()));
  saisieCroissance_->show();
  // The criteria list and its text field are siblings of this frame, which has to be above them to
  // cover them.
  saisieCroissance_->raise();
  boite(5)->setFocus(Qt::OtherFocusReason);
}

void PropAnimViande::MasquerSaisieCroissance() {
  // Serves the closing button and a successful save alike, so the next entry starts with empty
  // boxes.
  for (int k : {5, 6, 7}) boite(k)->clear();
  saisieCroissance_->hide();
}

bool PropAnimViande::EnregistrerCroissance() {
  const std::string age = ageCroissance(valeur(5).toStdString());
  // A refused age changes neither list: the frame stays open with what was typed, and the focus
  // returns to the age.
  if (controlerCroissance(croissance_.lignes(), age) != RefusCroissance::Aucun) {
    ui::bip();
    boite(5)->setFocus(Qt::OtherFocusReason);
    return false;
  }
  // The place is worked out on the lines as they are before the insertion. The row then goes into
  // ages_ at the index inserer returned, which keeps the two lists aligned.
  const int place = croissance_.inserer(ligneCroissance(age, valeur(6).toStdString(), valeur(7).toStdString()),
                                        placeCroissance(croissance_.lignes(), age));
  ages_->insertItem(place, q(age));
  MasquerSaisieCroissance();
  return true;
}

void PropAnimViande::AfficherCroissance() {
  const int ligne = ages_->currentRow();
  // The line test comes first because item() returns null for row -1. The selection is tested as
  // well, since a row can remain current after it was deselected.
  if (!croissance_.estLigne(ligne) || !ages_->item(ligne)->isSelected()) {
    boite(3)->clear();
    boite(4)->clear();
    return;
  }
  const LigneProposition& l = croissance_.ligne(ligne);
  // A growth line holds the age in texte, the weight in code and the GMQ in valeur.
  ui::afficherTexteEntier(boite(3), q(rogner(l.code)), boite(3)->maxLength());
  boite(4)->setText(QString::number(l.valeur));
}

// True means that the key goes no further, which also holds when no row is selected or the user
// declines; other keys, such as the arrows, return false and reach the list.
bool PropAnimViande::SupprimerCroissance(int cle) {
  if (!estToucheEdition(cle)) return false;
  const QList<QListWidgetItem*> choisies = ages_->selectedItems();
  if (choisies.isEmpty()) return true;  // no row selected: nothing asked, nothing removed
  const int ligne = ages_->row(choisies.first());
  ui::bip();
  if (!ui::confirmer(this, ui::kMessageSuppression, ui::kTitreSuppressionElement, ui::Icone::Exclamation)) return true;
  // The row number was read before the question and serves both lists. takeItem gives up ownership
  // of the item, hence the delete.
  croissance_.finirSuppression(ligne, true);
  delete ages_->takeItem(ligne);
  // Removing a row can make its neighbour current; clearing both selection and current row means
  // that a repeated Delete finds nothing selected and removes nothing more.
  ages_->clearSelection();
  ages_->setCurrentRow(-1);
  boite(3)->clear();
  boite(4)->clear();
  return true;
}

bool PropAnimViande::eventFilter(QObject* objet, QEvent* e) {
  // The result of SupprimerCroissance is the filter's own answer: true stops the event, false lets
  // ages_ handle the key as usual.
  if (objet == ages_ && e->type() == QEvent::KeyPress) return SupprimerCroissance(static_cast<QKeyEvent*>(e)->key());
  return ui::Feuille::eventFilter(objet, e);
}

}  // namespace korvel::references
