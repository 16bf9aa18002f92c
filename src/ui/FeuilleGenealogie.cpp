#include "Conversions.h"
#include "FeuilleGenealogie.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>

#include "Champs.h"
#include "EditeursListes.h"
#include "Listes.h"
#include "Messages.h"
#include "Partage.h"
#include "Texte.h"
#include "NomsFenetres.h"

namespace korvel::ui {
namespace {

QLabel* etiquette(const QString& texte, QWidget* parent, int indice, int x, int y, int l, int h) {
  auto* e = new QLabel(texte, parent);
  e->setObjectName(QStringLiteral("GénéalogieLabel2_%1").arg(indice));
  e->setStyleSheet(QStringLiteral("background-color: rgb(0,130,190); color: white;"));
  QFont f(QStringLiteral("MS Sans Serif"));
  f.setPointSizeF(8.25);
  f.setBold(true);
  e->setFont(f);
  ui::placerControle(e, x, y, l, h);
  return e;
}

struct PlaceCadre {
  int x, y, l, h;
};
// The frames of positions 0 to 13, in twips on the backdrop.
constexpr std::array<PlaceCadre, kPositions> kCadres = {{{120, 720, 3735, 1815},
                                                   {120, 3480, 3735, 1575},
                                                   {5280, 360, 3255, 975},
                                                   {5280, 1680, 3255, 975},
                                                   {5280, 3120, 3255, 975},
                                                   {5280, 4560, 3255, 975},
                                                   {9600, 240, 2535, 615},
                                                   {9600, 840, 2535, 615},
                                                   {9600, 1560, 2535, 615},
                                                   {9600, 2160, 2535, 615},
                                                   {9600, 3120, 2535, 615},
                                                   {9600, 3720, 2535, 615},
                                                   {9600, 4440, 2535, 615},
                                                   {9600, 5040, 2535, 615}}};

}  // namespace

FeuilleGenealogie::FeuilleGenealogie(const QString& nom, const QString& legende, int largeurTwips, int hauteurTwips,
                                     QWidget* parent)
    : ui::Feuille(parent), legende_(legende), largeurTwips_(largeurTwips), hauteurTwips_(hauteurTwips) {
  construire(nom);
}

void FeuilleGenealogie::construire(const QString& nom) {
  setObjectName(nom);
  setWindowTitle(legende_);
  setFixedSize(ui::twipsEnPixels(largeurTwips_), ui::twipsEnPixels(hauteurTwips_));

  auto* fond = new QFrame(this);
  fond->setObjectName(QStringLiteral("GénéalogieFrame1"));
  ui::colorerFond(fond, QColor(0, 0, 128));
  ui::placerControle(fond, 0, 0, 12315, 6615);

  const auto nouveauCombo = [&](int i, QWidget* parent) {
    QComboBox* c = nouveauComboArbre(i, parent);
    c->installEventFilter(this);
    c->lineEdit()->installEventFilter(this);
    connect(c, &QComboBox::currentIndexChanged, this, [this, i] { ChoisirReproducteur(i); });
    arbre_.combos[static_cast<std::size_t>(i)] = c;
    return c;
  };

  for (int k = 0; k < kPositions; ++k) {
    const int i = 2 * k;
    const PlaceCadre& p = kCadres[static_cast<std::size_t>(k)];
    auto* cadre = new CadreAscendant(legendeDessin(i), fond, [this, i] { OuvrirListeRaces(i); });
    cadre->setObjectName(QStringLiteral("Frame_%1").arg(i));
    styliserCadre(cadre, k);
    ui::placerControle(cadre, p.x, p.y, p.l, p.h);
    arbre_.cadres[static_cast<std::size_t>(i)] = cadre;

    auto* impair = new QGroupBox(QStringLiteral("Frame1"), fond);
    impair->setObjectName(QStringLiteral("Frame_%1").arg(i + 1));
    ui::placerControle(impair, 0, 0, 375, 255);
    impair->hide();
    arbre_.cadres[static_cast<std::size_t>(i + 1)] = impair;

    auto* inscr = new QCheckBox(QStringLiteral("Inscr"), cadre);
    inscr->setObjectName(QStringLiteral("CheckInscr_%1").arg(i));
    ui::colorerFond(inscr, QColor(179, 200, 227));
    arbre_.inscrits[static_cast<std::size_t>(i)] = inscr;

    QComboBox* numero = nouveauCombo(i, cadre);
    QComboBox* nomCombo = nouveauCombo(i + 1, k == 0 ? fond : static_cast<QWidget*>(cadre));
    nomCombo->hide();
    if (k == 0) {
      etiquette(QStringLiteral(" N° national"), cadre, 0, 120, 360, 1215, 255);
      ui::placerControle(numero, 120, 600, 1935, 315);
      ui::placerControle(inscr, 2760, 600, 735, 255);
      ui::placerControle(nomCombo, 2640, 120, 3015, 315);
      etiquette(QStringLiteral(" Rang agnelage"), cadre, 11, 120, 1200, 1575, 255);
      arbre_.rang = new QLineEdit(cadre);
      arbre_.rang->setObjectName(QStringLiteral("Text"));
      arbre_.rang->setFrame(false);
      arbre_.rang->setStyleSheet(QStringLiteral("background-color: rgb(224,224,224);"));
      ui::placerControle(arbre_.rang, 1680, 1200, 615, 285);
    } else if (k == 1) {
      etiquette(QStringLiteral(" N° national"), cadre, 4, 120, 480, 1215, 255);
      ui::placerControle(numero, 120, 720, 1935, 315);
      ui::placerControle(inscr, 2760, 720, 735, 255);
      ui::placerControle(nomCombo, 840, 0, 3015, 315);
      etiquette(QStringLiteral(" Nom"), cadre, 5, 1560, 0, 615, 255)->hide();
    } else if (k < 6) {
      ui::placerControle(numero, 120, 360, 1935, 315);
      ui::placerControle(inscr, 2400, 360, 735, 255);
      ui::placerControle(nomCombo, 120, 840, 3015, 315);
    } else {
      ui::placerControle(numero, 120, 240, 1935, 315);
      ui::placerControle(inscr, 2160, 240, 255, 255);
      inscr->setText(QString());
      ui::placerControle(nomCombo, 2640, 240, 2900, 315);
    }
    if (k < 2) {
      auto* plus = new QPushButton(QStringLiteral("+"), cadre);
      plus->setObjectName(QStringLiteral("CommandPlus_%1").arg(i));
      QFont f(QStringLiteral("MS Sans Serif"));
      f.setPointSize(12);
      f.setBold(true);
      plus->setFont(f);
      ui::placerControle(plus, 2160, k == 0 ? 600 : 720, 255, 255);
      connect(plus, &QPushButton::clicked, this, [this, i] { OuvrirEditeurListe(i); });
    }
  }
  // The hidden breed lists ListRace_i are made on the backdrop when first asked for.
  arbre_.fondListesRaces = fond;
  tracerLiens(fond, arbre_);
  // The 28 combos take the first places of the tab order, in index order.
  for (int i = 0; i + 1 < 28; ++i) setTabOrder(combo(i), combo(i + 1));

  auto* inscription = new QCheckBox(QStringLiteral("Inscription"), fond);
  inscription->setObjectName(QStringLiteral("Check1"));
  inscription->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
  ui::placerControle(inscription, 240, 5280, 1455, 255);
  etiquette(QStringLiteral(" Obs"), fond, 9, 240, 5760, 615, 255);
  etiquette(QStringLiteral(" Nom"), fond, 2, 1680, 240, 615, 255)->hide();
  observation_ = new QTextEdit(fond);
  observation_->setObjectName(QStringLiteral("RichTextBox"));
  observation_->setAcceptRichText(false);
  ui::placerControle(observation_, 840, 5760, 9615, 735);
  auto* enregistrer = new QPushButton(QStringLiteral("Enregistrer"), fond);
  enregistrer->setObjectName(QStringLiteral("Command1"));
  ui::placerControle(enregistrer, 11040, 5880, 1095, 495);

  cadreRaces_ = new QGroupBox(QStringLiteral("Races ovines"), fond);
  cadreRaces_->setObjectName(QStringLiteral("Frame2"));
  // The sheet ends with the white ink that the caption pass gives the frame on the navy backdrop
  // (its title is coloured by the sheet, its palette keeps the default ink), so that the pass finds
  // it there and the filled breed list is not laid out again when the sheet is shown.
  cadreRaces_->setStyleSheet(QStringLiteral("QGroupBox#Frame2 { background-color: rgb(255,128,0); }"
                                            "QGroupBox#Frame2::title { color: white; }; color: #ffffff;"));
  ui::placerControle(cadreRaces_, 2040, 840, 2895, 3135);
  liste1_ = new QListWidget(cadreRaces_);
  liste1_->setObjectName(QStringLiteral("List1"));
  liste1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);  // the labels keep their padding
  ui::placerControle(liste1_, 120, 360, 2640, 2595);
  auto* fermer = new QPushButton(QStringLiteral("X"), cadreRaces_);
  fermer->setObjectName(QStringLiteral("CommandFermer"));
  ui::placerControle(fermer, 2640, 0, 255, 255);
  cadreRaces_->hide();
  cadreRaces_->raise();
  connect(fermer, &QPushButton::clicked, cadreRaces_, &QWidget::hide);
  connect(liste1_, &QListWidget::itemDoubleClicked, this, [this] { ChoisirRaceAscendant(); });

  arbre_.installerControleRang(this);
}

// --- Loading ---------------------------------------------------------------------------------------

void FeuilleGenealogie::preparerChargement() {
  MettreAuPremierPlan(540, 4335, largeurTwips_, hauteurTwips_);
  setWindowTitle(legende_ + partage::SuffixeTitre);
  indexComboPlus_ = -1;
  for (int i = 0; i < 28; ++i) arbre_.afficherTexteSansChoix(i, QString());
}

void FeuilleGenealogie::afficherIdentite(const AnimalGenealogie& a) {
  setWindowTitle(windowTitle() + "  " + q(a.numNational) + "  " + q(a.bande) + "  " + q(a.ordre));
}

void FeuilleGenealogie::chargerListeRaces() {
  liste1_->clear();
  for (const auto& r : lireListe("\\Propos\\Animaux\\Races.fic")) liste1_->addItem(q(completerA(r.Libelle, 40)));
}

void FeuilleGenealogie::chargerReproducteurs() {
  arbre_.lier(nouveauModele(compteurs::ReproFem), nouveauModele(compteurs::ReproMales));
  libererModeles();
}

void FeuilleGenealogie::chargerBeliers() {
  ModeleReproducteurs* beliers = nouveauModele(compteurs::ReproMales);
  for (int i = 2; i < 28; i += 4) arbre_.lierPaire(i, beliers);
  libererModeles();
}

ModeleReproducteurs* FeuilleGenealogie::nouveauModele(const Compteur& registre) {
  auto* m = new ModeleReproducteurs(this);
  m->remplir(listerReproducteurs(registre));
  modeles_.push_back(m);
  return m;
}

void FeuilleGenealogie::libererModeles() {
  std::erase_if(modeles_, [this](ModeleReproducteurs* m) {
    for (QComboBox* c : arbre_.combos)
      if (c->model() == m) return false;
    m->deleteLater();
    return true;
  });
}

void FeuilleGenealogie::afficherGenea(const EnrGenea& g) {
  arbre_.afficherAscendants(g.Ascendant, g.RangPortee);
  observation_->setPlainText(q(observationAffichee(rogner(g.Observation))));
}

SaisieGenealogie FeuilleGenealogie::saisie() const {
  SaisieGenealogie s;
  s.positions = arbre_.positions();
  s.rang = arbre_.rang->text().toStdString();
  s.observation = observation_->toPlainText().toStdString();
  return s;
}

// --- Handlers --------------------------------------------------------------------------------------

void FeuilleGenealogie::ChoisirReproducteur(int i) { arbre_.choisirReproducteur(i); }

void FeuilleGenealogie::EffacerChoixCombo(int i) {
  arbre_.viderCombo(i);
  arbre_.choisirReproducteur(i);
  arbre_.afficherTexteSansChoix(i % 2 == 0 ? i + 1 : i - 1, QString());
}

void FeuilleGenealogie::OuvrirEditeurListe(int i) {
  const QString editeur = estCadreMere(i) ? ui::noms::kPropAnimReproFem : ui::noms::kPropAnimReproMales;
  if (!ui::estDisponible(editeur)) return;
  indexComboPlus_ = i;
  ui::OuvrirEditeurListe(editeur);
}

void FeuilleGenealogie::RechargerReproducteurs() {
  if (indexComboPlus_ < 0) return;
  const int i = indexComboPlus_ - indexComboPlus_ % 2;
  arbre_.lierPaire(i, nouveauModele(estCadreMere(i) ? compteurs::ReproFem : compteurs::ReproMales));
  libererModeles();
  if (!(garderPaireBrebis_ && estCadreMere(i))) indexComboPlus_ = -1;
}

void FeuilleGenealogie::OuvrirListeRaces(int i) {
  indexFrameRace_ = i;
  cadreRaces_->show();
  cadreRaces_->raise();
}

void FeuilleGenealogie::ChoisirRaceAscendant() {
  const int f = indexFrameRace_;
  QListWidgetItem* choisi = liste1_->currentRow() >= 0 ? liste1_->item(liste1_->currentRow()) : nullptr;
  cadre(f)->setTitle(motRole(f) + (choisi ? choisi->text() : QString()));
  cadreRaces_->hide();
}


bool FeuilleGenealogie::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) RechargerReproducteurs();
  return ui::Feuille::event(e);
}

bool FeuilleGenealogie::eventFilter(QObject* objet, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    const int cle = static_cast<QKeyEvent*>(e)->key();
    if (cle == Qt::Key_Backspace || cle == Qt::Key_Delete || cle == Qt::Key_Cancel) {
      for (int i = 0; i < 28; ++i) {
        QComboBox* c = combo(i);
        if (c && (objet == c || objet == c->lineEdit())) {
          EffacerChoixCombo(i);
          return true;
        }
      }
    }
  }
  return ui::Feuille::eventFilter(objet, e);
}

}  // namespace korvel::ui
