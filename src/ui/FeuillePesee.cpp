#include "FenetresTypes.h"
#include "FeuillePesee.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "BoiteMasquee.h"
#include "Calendrier.h"
#include "Champs.h"
#include "Compteur.h"
#include "Conversions.h"
#include "FichierEnregistrements.h"
#include "Graphique.h"
#include "Grille.h"
#include "Messages.h"
#include "Partage.h"
#include "Pesees.h"
#include "AnnuaireFenetres.h"
#include "Suppression.h"
#include "SuppressionEnregistrement.h"
#include "Texte.h"

namespace korvel::ui {
namespace {

// The design: place and size in twips.
constexpr int kGauchePesee = 345, kHautPesee = 1335, kLargeurPesee = 14655, kHauteurPesee = 9435;
const QColor kFondPesee(128, 0, 0);
const QColor kFondLegende(192, 0, 0);
const QColor kGris(224, 224, 224);

QLabel* legendePesee(QWidget* parent, const QString& texte) {
  auto* l = new QLabel(texte, parent);
  ui::colorer(l, kFondLegende, Qt::white);
  l->setMinimumWidth(ui::largeurLegende(l, texte));
  return l;
}

// Wide enough for a whole figure ("-32768", a date, "15.45").
int largeurChiffres(const QWidget* w, int caracteres) {
  return w->fontMetrics().horizontalAdvance(QString(caracteres, QLatin1Char('0'))) + 12;
}

// A box only the program writes: grey, borderless, disabled.
QLineEdit* boiteGrise(QWidget* parent, const QString& nom) {
  auto* b = new QLineEdit(parent);
  b->setObjectName(nom);
  b->setReadOnly(true);
  b->setFrame(false);
  b->setEnabled(false);
  b->setAlignment(Qt::AlignCenter);
  QPalette p = b->palette();
  for (auto groupe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    p.setColor(groupe, QPalette::Base, kGris);
    p.setColor(groupe, QPalette::Text, Qt::black);
  }
  b->setPalette(p);
  b->setAutoFillBackground(true);
  b->setMinimumWidth(largeurChiffres(b, 8));
  return b;
}

QGroupBox* cadrePesee(QWidget* parent, const char* nom, const QString& titre) {
  auto* c = new QGroupBox(titre, parent);
  c->setObjectName(QString::fromUtf8(nom));
  ui::colorer(c, kFondPesee, Qt::white);
  return c;
}

// A frame at its design size at least, or at the size its captions need at the font in use.
void dimensionner(QGroupBox* c, int largeur, int hauteur) {
  c->ensurePolished();
  if (c->layout()) c->layout()->activate();
  c->setMinimumSize(QSize(ui::twipsEnPixels(largeur), ui::twipsEnPixels(hauteur)).expandedTo(c->minimumSizeHint()));
}

QPushButton* boutonPesee(QWidget* parent, const QString& nom, const QString& texte) {
  auto* b = new QPushButton(texte, parent);
  b->setObjectName(nom);
  b->setAutoDefault(true);
  b->setFixedWidth(std::max(ui::twipsEnPixels(375), ui::largeurLegende(b, texte)));
  return b;
}

}  // namespace

FeuillePesee::FeuillePesee(const QString& nom, const VariantePesee& variante, QWidget* parent)
    : ui::Feuille(parent), variante_(variante) {
  setObjectName(nom);
  setWindowTitle(kTitrePesee);
  ui::colorer(this, kFondPesee, Qt::white);
  construire();
}

void FeuillePesee::construire() {
  auto* racine = new QVBoxLayout(this);
  racine->setContentsMargins(ui::twipsEnPixels(120), ui::twipsEnPixels(120), ui::twipsEnPixels(120), ui::twipsEnPixels(90));
  racine->setSpacing(ui::twipsEnPixels(105));

  // The title strip: what is weighed.
  auto* bandeau = new QHBoxLayout;
  bandeau->setSpacing(0);
  QFont gras = font();
  gras.setBold(true);
  for (int k = 0; k < 4; ++k) {
    auto* l = new QLabel(this);
    l->setObjectName(nomIndice("LabelTitre", k));
    l->setFont(gras);
    ui::colorer(l, kFondPesee, Qt::white);
    l->setMinimumWidth(ui::twipsEnPixels(variante_.largeursTitres[static_cast<std::size_t>(k)]));
    bandeau->addWidget(l, k == 3 ? 1 : 0);
    titres_[static_cast<std::size_t>(k)] = l;
  }
  racine->addLayout(bandeau);

  auto* milieu = new QHBoxLayout;
  milieu->setSpacing(ui::twipsEnPixels(105));
  racine->addLayout(milieu);

  for (int k = 0; k < 3; ++k) {
    auto* d = new ui::BoiteMasquee(QString::fromLatin1(ui::kMasqueDate), this);
    d->setObjectName(nomIndice("MaskEdBoxDate", k));
    d->setMinimumWidth(largeurChiffres(d, 11));
    dates_[static_cast<std::size_t>(k)] = d;
  }
  for (int k = 0; k < 4; ++k) {
    auto* n = new QLineEdit(this);
    n->setObjectName(nomIndice("TextNb", k));
    n->setMinimumWidth(largeurChiffres(n, 8));
    n->setAlignment(Qt::AlignCenter);
    nombres_[static_cast<std::size_t>(k)] = n;
  }
  for (int k = 0; k < 8; ++k) gris0_[static_cast<std::size_t>(k)] = boiteGrise(this, nomIndice("TextGris0", k));
  for (int k = 0; k < 2; ++k) gris1_[static_cast<std::size_t>(k)] = boiteGrise(this, nomIndice("TextGris1", k));
  gris2_ = boiteGrise(this, nomIndice("TextGris2", 0));
  for (int k = 0; k < 2; ++k) {
    auto* c = new QComboBox(this);
    c->setObjectName(nomIndice("Combo1", k));
    c->setEditable(false);
    c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    combos_[static_cast<std::size_t>(k)] = c;
  }
  QPushButton* calendrier0 = boutonPesee(this, nomIndice("CommandDate", 0), QStringLiteral("..."));
  QPushButton* calendrier1 = boutonPesee(this, nomIndice("CommandDate", 1), QStringLiteral("..."));
  QPushButton* plus0 = boutonPesee(this, nomIndice("CommandPlus", 0), QStringLiteral("+"));
  QPushButton* plus1 = boutonPesee(this, nomIndice("CommandPlus", 1), QStringLiteral("+"));

  // "Enregistrement Pesée".
  QGroupBox* cadre0 = cadrePesee(this, "Frame0", QStringLiteral("Enregistrement Pesée"));
  {
    auto* g = new QGridLayout(cadre0);
    g->setVerticalSpacing(3);
    g->setHorizontalSpacing(4);
    auto* date = new QHBoxLayout;
    date->addWidget(dates_[0]);
    date->addWidget(calendrier0);
    date->addStretch();
    g->addWidget(legendePesee(cadre0, QStringLiteral(" Date")), 0, 0);
    g->addLayout(date, 0, 1, 1, 3);
    g->addWidget(legendePesee(cadre0, QStringLiteral(" Age")), 1, 0, 1, 2);
    g->addWidget(legendePesee(cadre0, QStringLiteral(" Pds Naiss")), 1, 2, 1, 2);
    g->addWidget(gris0_[0], 2, 0, 1, 2);
    g->addWidget(gris0_[7], 2, 2, 1, 2);
    g->addWidget(legendePesee(cadre0, QStringLiteral(" Poids total (kg)")), 3, 0, 1, 2);
    g->addWidget(nombres_[0], 3, 2, 1, 2);
    g->addWidget(legendePesee(cadre0, QStringLiteral(" Nombre d'animaux")), 4, 0, 1, 2);
    g->addWidget(gris0_[1], 4, 2, 1, 2);
    g->addWidget(legendePesee(cadre0, QStringLiteral(" Poids individuel (kg)")), 5, 0, 1, 2);
    g->addWidget(gris0_[2], 5, 2, 1, 2);
    g->addWidget(legendePesee(cadre0, QStringLiteral(" GMQ")), 6, 0);
    g->addWidget(gris0_[3], 6, 1);
    g->addWidget(legendePesee(cadre0, QStringLiteral(" Ecart")), 6, 2);
    g->addWidget(gris0_[4], 6, 3);
    g->addWidget(legendePesee(cadre0, QStringLiteral(" Gain")), 7, 0);
    g->addWidget(gris0_[5], 7, 1);
    g->addWidget(legendePesee(cadre0, QStringLiteral(" Ecart")), 7, 2);
    g->addWidget(gris0_[6], 7, 3);
    g->addWidget(legendePesee(cadre0, QStringLiteral(" Observation")), 8, 0, 1, 4);
    observation_ = new QTextEdit(cadre0);
    observation_->setObjectName(nomIndice("RichTextBox", 0));
    observation_->setAcceptRichText(false);
    observation_->setTabChangesFocus(true);
    observation_->setMinimumHeight(ui::twipsEnPixels(855));
    g->addWidget(observation_, 9, 0, 1, 4);
    g->addWidget(legendePesee(cadre0, QStringLiteral(" Aptitude")), 10, 0);
    g->addWidget(combos_[1], 10, 1, 1, 3);
    g->addWidget(legendePesee(cadre0, QStringLiteral(" Niveau")), 11, 0);
    auto* niveau = new QHBoxLayout;
    niveau->addWidget(nombres_[3]);
    niveau->addWidget(plus0);
    niveau->addStretch();
    g->addLayout(niveau, 11, 1, 1, 3);
    g->setRowStretch(9, 1);
  }
  dimensionner(cadre0, 3375, 5415);
  milieu->addWidget(cadre0);

  auto* centre = new QVBoxLayout;
  centre->setSpacing(ui::twipsEnPixels(105));
  // "Croissance Type".
  QGroupBox* cadre1 = cadrePesee(this, "Frame1", QStringLiteral("Croissance Type"));
  {
    auto* g = new QGridLayout(cadre1);
    g->setVerticalSpacing(3);
    g->addWidget(legendePesee(cadre1, QStringLiteral(" Ages pesées (jours)")), 0, 0);
    auto* ages = new QHBoxLayout;
    ages->addWidget(combos_[0], 1);
    ages->addWidget(plus1);
    g->addLayout(ages, 0, 1);
    g->addWidget(legendePesee(cadre1, QStringLiteral(" Poids type à cet âge (kg)")), 1, 0);
    g->addWidget(gris1_[0], 1, 1);
    g->addWidget(legendePesee(cadre1, QStringLiteral(" GMQ type à cet âge (gr)")), 2, 0);
    g->addWidget(gris1_[1], 2, 1);
  }
  dimensionner(cadre1, 3495, 1935);
  centre->addWidget(cadre1);
  // "Estimations".
  QGroupBox* cadre2 = cadrePesee(this, "Frame2", QStringLiteral("Estimations"));
  {
    auto* g = new QGridLayout(cadre2);
    g->setVerticalSpacing(3);
    g->addWidget(legendePesee(cadre2, QStringLiteral("avec GMQ (gr)")), 0, 0);
    g->addWidget(nombres_[1], 0, 1);
    g->addWidget(legendePesee(cadre2, QStringLiteral("  Objectif Date")), 1, 0);
    auto* objectif = new QHBoxLayout;
    objectif->addWidget(dates_[1]);
    objectif->addWidget(calendrier1);
    g->addLayout(objectif, 1, 1);
    g->addWidget(legendePesee(cadre2, QStringLiteral("-----> Poids (kg)")), 2, 0);
    g->addWidget(gris2_, 2, 1);
    auto* ou = new QLabel(QStringLiteral("OU"), cadre2);
    ou->setAlignment(Qt::AlignCenter);
    g->addWidget(ou, 3, 0, 1, 2);
    g->addWidget(legendePesee(cadre2, QStringLiteral(" Objectif Poids (kg)")), 4, 0);
    g->addWidget(nombres_[2], 4, 1);
    g->addWidget(legendePesee(cadre2, QStringLiteral("-----> Date")), 5, 0);
    g->addWidget(dates_[2], 5, 1, Qt::AlignLeft);
  }
  dimensionner(cadre2, 3495, 2775);
  centre->addWidget(cadre2);
  enregistrer_ = new QPushButton(QStringLiteral("Enregistrer"), this);
  enregistrer_->setObjectName(QStringLiteral("Command1"));
  enregistrer_->setAutoDefault(true);
  enregistrer_->setMinimumWidth(std::max(ui::twipsEnPixels(1335), ui::largeurLegende(enregistrer_, enregistrer_->text())));
  centre->addWidget(enregistrer_, 0, Qt::AlignHCenter);
  centre->addStretch();
  milieu->addLayout(centre);

  graphique_ = new ui::Graphique(this);
  graphique_->setObjectName(QStringLiteral("Graph1"));
  graphique_->setMinimumSize(ui::twipsEnPixels(7335), ui::twipsEnPixels(5415));
  graphique_->setTitresAxes(QStringLiteral("Age (jours)"), QStringLiteral("Poids (kg)"));
  milieu->addWidget(graphique_, 1);

  grille_ = new ui::Grille(this);
  grille_->setObjectName(QStringLiteral("Grid1"));
  grille_->setColonnes(kColonnesPesees);
  grille_->setMinimumSize(ui::twipsEnPixels(14400), ui::twipsEnPixels(3345));
  racine->addWidget(grille_, 1);

  // The pop-up calendar, over the chart.
  calendrier_ = new ui::FrameCalendrier(this);
  calendrier_->placer(7440, 1080, 4215, 2775);
  calendrier_->garderIndexPropre();
  calendrier_->lier(0, dates_[0]);
  calendrier_->lier(1, dates_[1]);
  calendrier_->brancher(calendrier0, 0);
  calendrier_->brancher(calendrier1, 1);

  // The boxes' rules: colours, Enter as Tab, the number filter; the date check when a date box is
  // left, the figures when a number box is left, the growth values at every change of a date.
  for (int k = 0; k < 4; ++k) {
    ui::installerChampNombre(nombres_[static_cast<std::size_t>(k)])->surSortie([this, k] { EstimerCroissance(k); });
  }
  // A click on "Enregistrer" that takes the focus from a total or a level the box has just refused
  // saves nothing: the breeder sees the refusal once, the box holding the focus again.
  ui::equiper(nombres_[0])->surEntree([this] { saisieRefusee_ = false; });
  ui::equiper(nombres_[3])->surEntree([this] { saisieRefusee_ = false; });
  for (int k = 0; k < 3; ++k) {
    ui::BoiteMasquee* d = dates_[static_cast<std::size_t>(k)];
    ui::installerChampDate(d);
    connect(d, &QLineEdit::textChanged, this, [this, k] { ControlerDatePesee(k); });
  }
  for (QComboBox* c : combos_) connect(c, &QComboBox::currentIndexChanged, this, [this] { RecopierChoixCombo(); });
  connect(plus0, &QPushButton::clicked, this, [] { ui::OuvrirFenetre(kEditeurViande); });
  connect(plus1, &QPushButton::clicked, this, [] { ui::OuvrirFenetre(kEditeurViande); });
  connect(enregistrer_, &QPushButton::clicked, this, [this] { EnregistrerPesee(); });
  connect(grille_, &ui::Grille::touche, this, [this](int) { SupprimerPesee(); });

  const QSize design(ui::twipsEnPixels(kLargeurPesee), ui::twipsEnPixels(kHauteurPesee));
  // The design size, widened where the captions need it at the font in use.
  ensurePolished();
  layout()->activate();
  setFixedSize(design.expandedTo(minimumSizeHint()));
}

void FeuillePesee::chargement() {
  const QSize taille = size();
  MettreAuPremierPlan(kGauchePesee, kHautPesee, kLargeurPesee, kHauteurPesee);
  setFixedSize(taille);
  setWindowTitle(kTitrePesee + partage::SuffixeTitre);
  const QDate jour = QDate::fromString(partage::DateDuJour, QStringLiteral("dd/MM/yyyy"));
  calendrier_->montrerDate(jour);
  dateAge_ = partage::DateDuJour.toStdString();
  RemplirFichePesee();
  nombres_[0]->setFocus(Qt::OtherFocusReason);
}

// --- Building the sheet -------------------------------------------------------------------------------

void FeuillePesee::RemplirFichePesee() {
  construction_ = true;
  // 1. The boxes emptied, the weighing date today's.
  for (QLineEdit* b : gris0_) b->clear();
  for (QLineEdit* b : gris1_) b->clear();
  gris2_->clear();
  for (QLineEdit* b : nombres_) b->clear();
  observation_->clear();
  for (ui::BoiteMasquee* d : dates_) d->vider();
  dates_[0]->setTexteOuVider(partage::DateDuJour);
  dateAge_ = partage::DateDuJour.toStdString();

  // 2. and 3. The list of weighings and the title strip emptied.
  {
    ui::SansRedessin bloc(*grille_);
    grille_->setLignes(2);
    grille_->vider();
    for (int c = 0; c < kColonnesPesees; ++c) {
      grille_->setAlignementTitre(c, Qt::AlignCenter);
      grille_->setAlignementColonne(c, Qt::AlignCenter);
      const QString titre = QString::fromUtf8(titresPesees()[static_cast<std::size_t>(c)]);
      grille_->setLargeurColonne(c, ui::largeurAvecTitre(*grille_, titre, largeursPesees()[static_cast<std::size_t>(c)]));
      grille_->setTexte(0, c, titre);
    }
  }
  for (QLabel* l : titres_) l->clear();

  // 4. What is weighed, and the title strip.
  const SujetPesee sujet = lireSujet();
  gris0_[1]->setText(q(sujet.nombre));
  nbAnimaux_ = sujet.nbAnimaux;
  ageJours_ = sujet.ageJours;
  poidsNaissance_ = sujet.poidsNaissanceValeur;
  gris0_[0]->setText(q(sujet.age));
  gris0_[7]->setText(q(sujet.poidsNaissance));
  for (std::size_t k = 0; k < titres_.size(); ++k) titres_[k]->setText(q(sujet.titres[k]));

  // 5. and 6. The reference ages, the nearest chosen.
  points_ = lirePointsReference();
  if (variante_.listesTriees) points_ = ordreListe(std::move(points_));
  {
    const QSignalBlocker bloque(combos_[0]);
    combos_[0]->clear();
    for (const PointReference& p : points_) combos_[0]->addItem(q(p.libelle));
  }
  choisirReference(referenceProche());

  // 7. The aptitudes, none chosen; each entry carries its number in the list.
  {
    const QSignalBlocker bloque(combos_[1]);
    combos_[1]->clear();
    for (const Aptitude& a : lireAptitudes(variante_.listesTriees)) combos_[1]->addItem(q(a.libelle), a.numero);
    combos_[1]->setCurrentIndex(-1);
  }

  // 8. to 10. The weighings listed and the chart.
  listerPesees(sujet);
  tracerGraphique();
  construction_ = false;
}

void FeuillePesee::choisirReference(int k) {
  {
    const QSignalBlocker bloque(combos_[0]);
    combos_[0]->setCurrentIndex(k);
  }
  RecopierChoixCombo();
}

int FeuillePesee::referenceProche() const {
  if (points_.size() < 2 && !variante_.ageUniqueChoisi) return -1;
  return ageReferenceProche(points_, static_cast<double>(ageJours_));
}

void FeuillePesee::RecopierChoixCombo() {
  const int k = combos_[0]->currentIndex();
  if (k < 0 || k >= static_cast<int>(points_.size())) {
    gris1_[0]->clear();
    gris1_[1]->clear();
    return;
  }
  const PointReference& p = points_[static_cast<std::size_t>(k)];
  gris1_[0]->setText(q(p.poids));
  gris1_[1]->setText(QString::number(p.gmq));
}

void FeuillePesee::listerPesees(const SujetPesee& s) {
  std::vector<QString> cellules;
  std::vector<int> numeros;
  listees_.clear();
  if (s.lister) {
    for (const PeseeNumerotee& p : peseesAnimal(s.identification, s.bande)) {
      for (const std::string& c : ligne(p.numero, p.pesee)) cellules.push_back(q(c));
      numeros.push_back(p.numero);
      listees_.push_back({std::to_string(p.pesee.AgeMoyen), rogner(texteEcrit(p.pesee.PoidsIndividuel)),
                          rogner(texteEcrit(p.pesee.Gmq))});
    }
  }
  ui::SansRedessin bloc(*grille_);
  const bool vide = cellules.empty();
  grille_->remplir(std::move(cellules));
  if (vide) grille_->setLignes(2);
  // Each row's weighing, for its deletion.
  grille_->setNumeros(std::move(numeros));
  grille_->setLigne(0);
}

void FeuillePesee::tracerGraphique() {
  const SeriesCroissance s = series(points_, listees_);
  QStringList etiquettes;
  for (const std::string& e : s.etiquettes) etiquettes << q(e);
  graphique_->tracer(etiquettes, {{QStringLiteral("Type"), s.type}, {QStringLiteral("Animal"), s.animal}});
}

// --- Figures and estimates ------------------------------------------------------------------------------

void FeuillePesee::EstimerCroissance(int i) {
  if (ageJours_ < 1) ageJours_ = 1;
  auto texte = [](const QLineEdit* b) { return b->text().toStdString(); };
  switch (i) {
    case 0: {
      BaseFigures b;
      b.total = texte(nombres_[0]);
      b.nbAnimaux = nbAnimaux_;
      b.ageJours = ageJours_;
      b.poidsNaissance = poidsNaissance_;
      b.ageAffiche = texte(gris0_[0]);
      b.reference = combos_[0]->currentIndex() >= 0;
      b.ageReference = combos_[0]->currentText().toStdString();
      b.poidsReference = texte(gris1_[0]);
      b.gmqReference = texte(gris1_[1]);
      const auto f = figuresDuTotal(b);
      // An emptied total (or one of no weight) leaves no figure behind: a save would otherwise
      // store the figures of the weight typed before with an empty total.
      if (!f) {
        effacerFigures();
        return;
      }
      if (!poidsParAnimalAdmis(valeurNumerique(f->poidsIndividuel))) {
        effacerFigures();
        saisieRefusee_ = true;
        ui::erreur(this, QString::fromUtf8(kPoidsIncorrect), kTitreEnregistrementPesee);
        ui::equiper(nombres_[0])->reprendreFocus();
        return;
      }
      gris0_[2]->setText(q(f->poidsIndividuel));
      gris0_[5]->setText(q(f->gain));
      gris0_[3]->setText(q(f->gmq));
      gris0_[4]->setText(q(f->ecartGmq));
      gris0_[6]->setText(q(f->ecartPoids));
      nombres_[1]->setText(q(f->gmqEstimation));
      return;
    }
    case 1:
      if (valeurNumerique(dates_[0]->texte().toStdString()) != 0 && valeurNumerique(dates_[1]->texte().toStdString()) != 0 &&
          valeurNumerique(texte(nombres_[1])) != 0)
        estimerPoids();
      return;
    case 2:
      if (valeurNumerique(dates_[0]->texte().toStdString()) != 0 && valeurNumerique(texte(nombres_[2])) != 0) {
        const std::string date = estimerDate(dates_[0]->texte().toStdString(), texte(nombres_[2]), texte(gris0_[2]),
                                             texte(nombres_[1]));
        if (!dates_[2]->setTexte(q(date))) dates_[2]->vider();
      }
      return;
    case 3:
      // The level goes into a 2-byte field.
      if (variante_.controleNiveau && !entierDeuxOctets(valeurNumerique(texte(nombres_[3])))) {
        saisieRefusee_ = true;
        ui::erreur(this, QString::fromUtf8(kNiveauIncorrect), kTitreEnregistrementPesee);
        ui::equiper(nombres_[3])->reprendreFocus();
      }
      return;
    default: return;
  }
}

void FeuillePesee::effacerFigures() {
  if (gris0_[2]->text().isEmpty() && gris0_[3]->text().isEmpty()) return;
  const QString gmq = gris0_[3]->text();
  for (int k : {2, 3, 4, 5, 6}) gris0_[static_cast<std::size_t>(k)]->clear();
  // The daily gain of the estimates when it is still the one the figures gave, and the two
  // estimates worked out from the weight per animal.
  if (!gmq.isEmpty() && nombres_[1]->text() == gmq) nombres_[1]->clear();
  gris2_->clear();
  dates_[2]->vider();
}

void FeuillePesee::estimerPoids() {
  const EstimationPoids e = korvel::estimerPoids(dates_[0]->texte().toStdString(), dates_[1]->texte().toStdString(),
                                                     gris0_[2]->text().toStdString(), nombres_[1]->text().toStdString());
  if (e.datesNonConcordantes) ui::erreur(this, ui::kDatesNonConcordantes, kTitreEstimations);
  gris2_->setText(q(e.poids));
}

void FeuillePesee::ControlerDatePesee(int i) {
  if (construction_) return;
  const std::string t = dates_[static_cast<std::size_t>(i)]->texte().toStdString();
  if (!dateComplete(t)) return;
  if (i == 0) {
    const auto a = deplacerAge(t, dateAge_, gris0_[0]->text().toStdString());
    if (!a) return;
    if (variante_.figuresBornees && !entierDeuxOctets(static_cast<double>(a->ageJours))) {
      // An age no weighing can store: the date stays typed, the age and its date as they were.
      ui::bip();
      return;
    }
    gris0_[0]->setText(q(a->texteAge));
    dateAge_ = t;
    ageJours_ = a->ageJours;
    choisirReference(referenceProche());
  } else if (i == 1) {
    if (valeurNumerique(dates_[0]->texte().toStdString()) != 0 && valeurNumerique(t) != 0) estimerPoids();
  }
}

// --- Save and deletion ------------------------------------------------------------------------------------

SaisiePesee FeuillePesee::saisie() const {
  SaisiePesee s;
  s.datePesee = dates_[0]->texte().toStdString();
  s.age = gris0_[0]->text().toStdString();
  s.poidsNaissance = gris0_[7]->text().toStdString();
  s.poidsTotal = nombres_[0]->text().toStdString();
  s.nombre = gris0_[1]->text().toStdString();
  s.poidsIndividuel = gris0_[2]->text().toStdString();
  s.gmq = gris0_[3]->text().toStdString();
  s.ecartGmq = gris0_[4]->text().toStdString();
  s.gain = gris0_[5]->text().toStdString();
  s.ecartPoids = gris0_[6]->text().toStdString();
  s.observation = lignesFichier(observation_->toPlainText());
  s.gmqEstimation = nombres_[1]->text().toStdString();
  s.dateObjectif = dates_[1]->texte().toStdString();
  s.poidsEstime = gris2_->text().toStdString();
  s.poidsObjectif = nombres_[2]->text().toStdString();
  s.dateEstimee = dates_[2]->texte().toStdString();
  s.aptitude = combos_[1]->currentText().toStdString();
  s.niveau = nombres_[3]->text().toStdString();
  return s;
}

void FeuillePesee::refuser(const std::string& message) { ui::erreur(this, q(message), kTitreEnregistrementPesee); }

bool FeuillePesee::saisieVientDEtreRefusee() {
  const bool refuse = saisieRefusee_;
  saisieRefusee_ = false;
  return refuse;
}

void FeuillePesee::SupprimerPesee() {
  if (ui::SupprimerEnregistrement(this, *grille_, kTitreSuppressionPesee, false, dernierEnregistrement(compteurs::Viande),
                                  supprimerPesee))
    RemplirFichePesee();
}

}  // namespace korvel::ui
