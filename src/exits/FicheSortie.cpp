#include "Conversions.h"
#include "FicheSortie.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <cmath>

#include "BoiteMasquee.h"
#include "Calendrier.h"
#include "Champs.h"
#include "Chemins.h"
#include "Codec.h"
#include "Compteur.h"
#include "EditeursListes.h"
#include "ListeEnBloc.h"
#include "Listes.h"
#include "FichesTiers.h"
#include "Lots.h"
#include "Messages.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"
#include "Suppression.h"
#include "Texte.h"
#include "NomsFenetres.h"

namespace korvel::sorties {
namespace {

constexpr int kHauteurBoite = 285;
const QColor kGrisSortie(224, 224, 224);
const QColor kBleuEtiquette(0, 130, 190);
const QColor kBleuCadre(5, 40, 80);

std::string st(const QString& t) { return t.toStdString(); }

void placerSortie(QWidget* w, int gauche, int haut, int largeur, int hauteur = kHauteurBoite) {
  ui::placerControle(w, gauche, haut, largeur, hauteur);
}

QLabel* etiquetteSortie(QWidget* parent, const QString& nom, const QString& texte, int gauche, int haut, int largeur) {
  auto* l = new QLabel(texte, parent);
  l->setObjectName(nom);
  ui::colorer(l, kBleuEtiquette);
  placerSortie(l, gauche, haut, largeur, 255);
  return l;
}

// A box the sheet fills and the user cannot change: grey, passed over by Tab.
void griserBoite(QLineEdit* b) {
  b->setReadOnly(true);
  b->setFocusPolicy(Qt::NoFocus);
  ui::colorerChamp(b, kGrisSortie);
}

void cacher(std::initializer_list<QWidget*> controles) {
  for (QWidget* w : controles)
    if (w) w->hide();
}

// A number box's value: the number its text begins with, taken to a whole count.
int compte(const QLineEdit* b) { return static_cast<int>(std::lround(ui::lireNombre(b->text()))); }

}  // namespace

QString formatDeuxChiffres(double v) { return q(deuxChiffres(static_cast<int>(std::lround(v)))); }

FicheSortie::FicheSortie(Modele modele, QWidget* parent) : ui::Feuille(parent), modele_(modele) {
  construire();
  installerComportements();
}

void FicheSortie::construire() {
  const bool groupee = modele_ == Modele::Groupee;
  const bool lot = modele_ == Modele::Lot || modele_ == Modele::LotConsultation;
  const bool cons = modele_ == Modele::Consultation;
  switch (modele_) {
    case Modele::Sortie: setWindowTitle(QStringLiteral("Trevane - Korvel - Sortie")); break;
    case Modele::Consultation: setWindowTitle(QStringLiteral("Trevane - Korvel - Sortie d'un animal")); break;
    case Modele::Groupee: setWindowTitle(QStringLiteral("Trevane - Korvel - Sortie groupée")); break;
    default: setWindowTitle(QStringLiteral("Trevane - Korvel - Sortie d'animaux")); break;
  }
  setFixedSize(ui::twipsEnPixels(12030), ui::twipsEnPixels(groupee ? 5655 : 4785));
  QFont police = font();
  police.setPointSize(8);
  setFont(police);

  const auto cadre = [this](const QString& nom, const QString& titre) {
    auto* g = new QGroupBox(titre, this);
    g->setObjectName(nom);
    ui::colorer(g, kBleuCadre);
    return g;
  };

  // --- The identity frame -------------------------------------------------------------------------
  QWidget* f = cadre(QStringLiteral("IdentFrame1"), groupee ? QString() : QStringLiteral("Identité"));
  placerSortie(f, 120, 120, 11775, groupee ? 2175 : 1620);

  for (int k = 0; k < 7; ++k) {
    gris_[k] = new QLineEdit(f);
    gris_[k]->setObjectName(ui::nomIndice("TextGris", k));
    griserBoite(gris_[k]);
  }
  for (int k = 0; k < 4; ++k) {
    combo_[k] = new QComboBox(k == 1 || k == 2 ? nullptr : f);
    combo_[k]->setObjectName(ui::nomIndice("Combo1", k));
    combo_[k]->setEditable(true);
    combo_[k]->setInsertPolicy(QComboBox::NoInsert);
    combo_[k]->setCompleter(nullptr);
    plus_[k] = new QPushButton(QStringLiteral("+"), k == 1 || k == 2 ? nullptr : f);
    plus_[k]->setObjectName(ui::nomIndice("CommandPlus", k));
  }
  for (int k = 0; k < 12; ++k) {
    nb_[k] = new QLineEdit(k == 0 || k == 10 || k == 11 ? f : nullptr);
    nb_[k]->setObjectName(ui::nomIndice("TextNb", k));
  }
  date_[0] = new ui::BoiteMasquee(QString::fromLatin1(ui::kMasqueDate), f);
  boutonDate_[0] = new QPushButton(QStringLiteral("..."), f);
  heure_ = new ui::BoiteMasquee(QString::fromLatin1(ui::kMasqueHeure), f);
  heure_->setObjectName(QStringLiteral("MaskEdBoxHeure_0"));

  labelGris_[0] = groupee ? nullptr : etiquetteSortie(f, "IdentLabel1_0", QStringLiteral(" N°"), 120, 300, 600);
  labelGris_[1] = etiquetteSortie(f, "IdentLabel1_1", lot ? QStringLiteral(" Bande") : QStringLiteral(" Rang"), 3120, 300, 735);
  labelGris_[2] = etiquetteSortie(f, "IdentLabel1_3", QStringLiteral(" Ordre"), 6720, 300, 735);
  labelGris_[3] = etiquetteSortie(f, "IdentLabel1_4", QStringLiteral(" Race"), 6720, 720, 735);
  if (groupee) {
    etiquetteSortie(f, "IdentLabel1_6", QStringLiteral(" Identités"), 120, 240, 1215);
    listIdent_ = new QListWidget(f);
    listIdent_->setObjectName(QStringLiteral("ListIdent"));
    placerSortie(listIdent_, 1320, 240, 2535, 1740);
    QFont pl = listIdent_->font();
    pl.setPointSizeF(9.75);
    listIdent_->setFont(pl);
    labelGris_[4] = etiquetteSortie(f, "IdentLabel1_2", QStringLiteral(" Entrée"), 4200, 360, 735);
    placerSortie(gris_[4], 4920, 360, 1100);
    etiquetteSortie(f, "IdentLabel1_5", QStringLiteral(" Lot"), 4200, 720, 735);
    placerSortie(combo_[3], 4920, 720, 3015, 315);
    placerSortie(plus_[3], 8160, 720, 255);
    placerSortie(gris_[5], 8640, 360, 3015);
    placerSortie(gris_[6], 8640, 720, 3015);
    labelCombo_[0] = etiquetteSortie(f, "MvtLabel2_12", QStringLiteral(" Categ"), 4200, 1200, 735);
    placerSortie(combo_[0], 4920, 1200, 3015, 315);
    placerSortie(plus_[0], 8160, 1200, 255);
    labelNb_[10] = etiquetteSortie(f, "MvtLabel1_0", QStringLiteral(" Mâles"), 8640, 1200, 735);
    placerSortie(nb_[10], 9420, 1200, 375);
    labelNb_[11] = etiquetteSortie(f, "MvtLabel1_1", QStringLiteral(" Femelles"), 10440, 1200, 855);
    placerSortie(nb_[11], 11340, 1200, 375);
    etiquetteSortie(f, "MvtLabel2_2", QStringLiteral(" Date Sortie"), 4200, 1680, 1215);
    placerSortie(date_[0], 5400, 1680, 1095);
    placerSortie(boutonDate_[0], 6480, 1680, 495, 375);
    etiquetteSortie(f, "MvtLabel1_17", QStringLiteral(" Heure"), 7320, 1680, 735);
    placerSortie(heure_, 8040, 1680, 615);
    labelNb_[0] = etiquetteSortie(f, "MvtLabel1_10", QStringLiteral(" Nb animaux"), 9240, 1680, 1215);
    placerSortie(nb_[0], 10440, 1680, 495);
    for (int k : {0, 1, 2, 3}) placerSortie(gris_[k], 120, 120, 300);
  } else {
    placerSortie(gris_[0], 720, 300, 2295);
    placerSortie(gris_[1], 3855, 300, 495);
    labelGris_[4] = etiquetteSortie(f, "IdentLabel1_2", QStringLiteral(" Date Entrée"), 4440, 300, 1095);
    placerSortie(gris_[4], 5535, 300, 1100);
    placerSortie(gris_[2], 7455, 300, 1000);
    placerSortie(gris_[3], 7455, 720, 1000);
    // The lot's two locations: the first above the second on the batch sheets.
    placerSortie(gris_[lot ? 5 : 6], 8640, 300, 3015);
    placerSortie(gris_[lot ? 6 : 5], 8640, 720, 3015);
    labelCombo_[0] = etiquetteSortie(f, "MvtLabel2_12", QStringLiteral(" Categ"), 120, 720, 600);
    placerSortie(combo_[0], 720, 720, 3015, 315);
    placerSortie(plus_[0], 3840, 720, 255);
    etiquetteSortie(f, "IdentLabel1_5", QStringLiteral(" Lot"), 4440, 720, 735);
    placerSortie(combo_[3], 5175, 720, 3015, 315);
    placerSortie(plus_[3], 8280, 720, 255);
    etiquetteSortie(f, "MvtLabel2_2", QStringLiteral(" Date Sortie"), 120, 1140, 1095);
    placerSortie(date_[0], 1215, 1140, 1095);
    placerSortie(boutonDate_[0], 2340, 1140, 315);
    etiquetteSortie(f, "MvtLabel1_17", QStringLiteral(" Heure"), 2760, 1140, 600);
    placerSortie(heure_, 3360, 1140, 615);
    labelNb_[10] = etiquetteSortie(f, "MvtLabel1_0", QStringLiteral(" Mâles"), 4440, 1140, 735);
    placerSortie(nb_[10], 5175, 1140, 375);
    labelNb_[11] = etiquetteSortie(f, "MvtLabel1_1", QStringLiteral(" Femelles"), 5760, 1140, 855);
    placerSortie(nb_[11], 6615, 1140, 375);
    labelNb_[0] = etiquetteSortie(f, "MvtLabel1_10", QStringLiteral(" Nb animaux"), 7200, 1140, 1095);
    placerSortie(nb_[0], 8295, 1140, 615);
  }

  // --- The exit frame -----------------------------------------------------------------------------
  QWidget* m = cadre(QStringLiteral("Frame2"), QString());
  placerSortie(m, 120, groupee ? 2400 : 1860, 11775, 2805);
  labelCombo_[1] = etiquetteSortie(m, "MvtLabel1_2", QStringLiteral(" Destination"), 120, 240, 1095);
  labelCombo_[2] = etiquetteSortie(m, "MvtLabel1_3", QStringLiteral(" Transport"), 120, 600, 1095);
  for (int k : {1, 2}) {
    combo_[k]->setParent(m);
    plus_[k]->setParent(m);
    placerSortie(combo_[k], 1260, 240 + 360 * (k - 1), 3015, 315);
    placerSortie(plus_[k], 4320, 240 + 360 * (k - 1), 255);
  }
  const auto boiteNombre = [&](int k, const char* nomLabel, const QString& legende, int xl, int xb, int y, int largeur) {
    nb_[k]->setParent(m);
    labelNb_[k] = etiquetteSortie(m, nomLabel, legende, xl, y, 1095);
    placerSortie(nb_[k], xb, y, largeur);
  };
  const auto boiteTexte = [&](int k, const char* nomLabel, const QString& legende, int xl, int xb, int y) {
    texte_[k] = new QLineEdit(m);
    etiquetteSortie(m, nomLabel, legende, xl, y, 1095);
    placerSortie(texte_[k], xb, y, 1095);
  };
  boiteNombre(9, "MvtLabel1_4", QStringLiteral("Bon"), 120, 1260, 960, 1095);
  boiteTexte(0, "MvtLabel1_5", QStringLiteral(" Véhicule"), 120, 1260, 1320);
  boiteTexte(1, "MvtLabel1_6", QStringLiteral(" Facture"), 120, 1260, 1680);
  for (int k : {1, 2}) {
    check1_[k] = new QCheckBox(k == 1 ? QStringLiteral(" Notification") : QStringLiteral(" Passeport"), m);
    check1_[k]->setObjectName(ui::nomIndice("Check1", k));
    placerSortie(check1_[k], 120, 2040 + 360 * (k - 1), 1215);
    date_[k] = new ui::BoiteMasquee(QString::fromLatin1(ui::kMasqueDate), m);
    placerSortie(date_[k], 1440, 2040 + 360 * (k - 1), 1095);
    boutonDate_[k] = new QPushButton(QStringLiteral("..."), m);
    placerSortie(boutonDate_[k], 2580, 2040 + 360 * (k - 1), 315);
  }
  const int xl = 4800, xb = 5940;
  boiteNombre(1, "MvtLabel1_7", lot ? QStringLiteral(" Poids total") : QStringLiteral(" Poids"), xl, xb, 240, 855);
  boiteNombre(2, "MvtLabel1_8", QStringLiteral(" Poids unit"), xl, xb, 600, 855);
  boiteNombre(5, "MvtLabel1_9", QStringLiteral(" Prix total"), xl, xb, 960, 855);
  boiteNombre(6, "MvtLabel1_11", QStringLiteral(" Prix unit."), xl, xb, 1320, 855);
  boiteNombre(7, "MvtLabel1_12", QStringLiteral(" Px/Kg vif"), xl, xb, 1680, 855);
  boiteNombre(8, "MvtLabel1_13", QStringLiteral(" Px/Kg car"), xl, xb, 2040, 855);
  boiteNombre(4, "MvtLabel1_14", QStringLiteral(" Gras"), xl, xb, 2400, 855);
  boiteNombre(3, "MvtLabel1_15", QStringLiteral(" Muscle"), 7080, 8220, 240, 1095);
  boiteTexte(3, "MvtLabel1_16", QStringLiteral(" Note"), 7080, 8220, 600);
  boiteTexte(2, "MvtLabel1_18", QStringLiteral(" Classement"), 7080, 8220, 960);
  etiquetteSortie(m, "MvtLabel1_19", QStringLiteral(" Obs"), 7080, 1320, 1095);
  riche_ = new QTextEdit(m);
  riche_->setObjectName(QStringLiteral("RichTextBox"));
  riche_->setAcceptRichText(false);
  riche_->setTabChangesFocus(true);
  placerSortie(riche_, 8220, 1320, 3400, 735);
  command1_ = new QPushButton(QStringLiteral("Enregistrer"), m);
  command1_->setObjectName(QStringLiteral("Command1"));
  placerSortie(command1_, 10080, 2160, 1575, 495);
  for (int k = 0; k < 4; ++k) texte_[k]->setObjectName(ui::nomIndice("Text", k));
  for (int k = 0; k < 3; ++k) {
    date_[k]->setObjectName(ui::nomIndice("MaskEdBoxDate", k));
    boutonDate_[k]->setObjectName(ui::nomIndice("CommandDate", k));
  }

  // --- What each variant shows ------------------------------------------------------------------
  // Hidden everywhere: the order and breed, the notification and passport.
  cacher({gris_[2], gris_[3], labelGris_[2], labelGris_[3], check1_[1], check1_[2], date_[1], date_[2], boutonDate_[1],
          boutonDate_[2]});
  switch (modele_) {
    case Modele::Sortie:
    case Modele::Consultation:
      cacher({gris_[1], labelGris_[1], nb_[10], nb_[11], nb_[0], labelNb_[10], labelNb_[11], labelNb_[0], nb_[2],
              labelNb_[2], nb_[6], labelNb_[6]});
      if (cons) cacher({gris_[5], labelNb_[7], labelNb_[8]});
      break;
    case Modele::Groupee:
      cacher({gris_[0], gris_[1], labelGris_[1], nb_[2], labelNb_[2], nb_[6], labelNb_[6]});
      for (int k : {0, 10, 11}) {
        griserBoite(nb_[k]);
        nb_[k]->setEnabled(false);
        nb_[k]->setAlignment(Qt::AlignRight);
        QFont gras = nb_[k]->font();
        gras.setBold(true);
        nb_[k]->setFont(gras);
      }
      break;
    case Modele::Lot:
    case Modele::LotConsultation:
      cacher({labelCombo_[0], combo_[0], plus_[0]});
      if (modele_ == Modele::LotConsultation) cacher({labelGris_[4], gris_[4]});
      for (int k : {0, 2, 6}) griserBoite(nb_[k]);
      break;
  }
  if (modele_ == Modele::Sortie || cons) griserBoite(nb_[0]);

  // The pop-up calendar, over the exit frame.
  calendrier_ = new ui::FrameCalendrier(this);
  calendrier_->placer(4680, groupee ? 2160 : 1500, 4095, 2775);
  for (int k = 0; k < 3; ++k) {
    calendrier_->lier(k, date_[k]);
    calendrier_->brancher(boutonDate_[k], k);
  }

  // Tab goes through the boxes as they are laid out.
  std::vector<QWidget*> ordre;
  if (listIdent_) ordre.push_back(listIdent_);
  for (QWidget* w : std::initializer_list<QWidget*>{combo_[0], plus_[0], combo_[3], plus_[3], date_[0], boutonDate_[0],
                                                    heure_, nb_[10], nb_[11], combo_[1], plus_[1], combo_[2], plus_[2],
                                                    nb_[9], texte_[0], texte_[1], nb_[1], nb_[2], nb_[5], nb_[6], nb_[7],
                                                    nb_[8], nb_[4], nb_[3], texte_[3], texte_[2], riche_, command1_})
    ordre.push_back(w);
  for (std::size_t i = 1; i < ordre.size(); ++i) QWidget::setTabOrder(ordre[i - 1], ordre[i]);
}

void FicheSortie::installerComportements() {
  for (QLineEdit* b : texte_) ui::installerChampTexte(b);
  for (int k = 0; k < 12; ++k) ui::installerChampNombre(nb_[k]);
  for (ui::BoiteMasquee* d : date_) ui::installerChampDate(d);

  ui::installerChampHeure(heure_);

  // The number of animals follows the males and females.
  for (int k : {10, 11})
    connect(nb_[k], &QLineEdit::textChanged, this,
            [this] { nb_[0]->setText(formatDeuxChiffres(ui::lireNombre(nb_[10]->text()) + ui::lireNombre(nb_[11]->text()))); });

  // The batch sheets check the counts as they are left and work out the unit weight and price.
  if (modele_ == Modele::Lot || modele_ == Modele::LotConsultation) {
    for (int k : {10, 11})
      ui::equiper(nb_[k])->surSortie([this, k] { quitterComptage(k, modele_ == Modele::Lot); });
    for (int k : {1, 5}) ui::equiper(nb_[k])->surSortie([this, k] { quitterTotal(k); });
  }

  connect(combo_[3], qOverload<int>(&QComboBox::activated), this, [this](int) { AfficherLot(); });
  for (int k = 0; k < 4; ++k) connect(plus_[k], &QPushButton::clicked, this, [this, k] { OuvrirEditeurListe(k); });
  connect(command1_, &QPushButton::clicked, this, [this] { enregistrer(); });
}

// --- Behaviours ----------------------------------------------------------------------------------

void FicheSortie::AfficherLot() {
  // An editable list also takes as chosen an item equal to the text it shows when it is left: the
  // lot the sheet loaded keeps the locations it loaded with it.
  if (combo_[3]->currentText() == lotAffiche_) return;
  lotAffiche_ = combo_[3]->currentText();
  const QVariant donnee = combo_[3]->currentData();
  if (!donnee.isValid()) return;
  const auto lot = lireLot(donnee.toInt());
  if (!lot) return;
  gris_[5]->setText(q(rogner(lot->Localisation1)));
  gris_[6]->setText(q(rogner(lot->Localisation2)));
}

void FicheSortie::OuvrirEditeurListe(int index) {
  QString editeur;
  switch (index) {
    case 0:
      if (modele_ == Modele::Consultation) editeur = ui::noms::kPropAnimSorties;
      break;
    case 1: editeur = ui::noms::kPropTiersCliAnim; break;
    case 2: editeur = ui::noms::kPropTiersFournDiv; break;
    case 3:
      if (modele_ != Modele::Consultation) editeur = ui::noms::kPropAnimLots;
      break;
  }
  if (!editeur.isEmpty()) ui::OuvrirEditeurListe(editeur);
}

void FicheSortie::RechargerListesSaisie() {
  // A reloaded list keeps the text the box shows.
  const auto recharger = [this](QComboBox* c, const Compteur& tiers) {
    const QString texte = c->currentText();
    remplirTiers(c, tiers);
    c->setEditText(texte);
  };
  if (partage::FormAppelante == ui::noms::kPropTiersCliAnim) {
    recharger(combo_[1], compteurs::TiersCliAnim);
    partage::FormAppelante.clear();
  }
  if (partage::FormAppelante == ui::noms::kPropTiersFournDiv) {
    recharger(combo_[2], compteurs::TiersFournDiv);
    partage::FormAppelante.clear();
  }
}

// --- Loading -------------------------------------------------------------------------------------

bool FicheSortie::chargerAnimalCourant() {
  chargementCommun();
  const int n = partage::NumAnimalCourant;
  if (!animalEnregistre(n)) {
    // No animal: the sheet shows nothing and cannot save.
    command1_->setEnabled(false);
    return false;
  }
  numero_ = n;
  return true;
}

void FicheSortie::chargementCommun() {
  ui::InitialiserSaisieDatee(calendrier_, date_[0]);
  MettreAuPremierPlan(1500, 3500, 12030, modele_ == Modele::Groupee ? 5655 : 4785);
  setWindowTitle(windowTitle() + partage::SuffixeTitre);

  std::vector<ui::ElementListe> categories;
  if (modele_ == Modele::Consultation) {
    // The exit causes, code and name, with their row number.
    for (const EnrProposition& r : lireListe(chemins::CausesSortie)) categories.push_back({q(rogner(r.Libelle)), r.Numero});
  } else {
    // The animal categories as stored, 40 characters.
    for (const EnrProposition& r : lireListe(chemins::Categories)) categories.push_back({q(completerA(r.Libelle, 40)), {}});
  }
  ui::remplirEnBloc(combo_[0], std::move(categories));
  remplirTiers(combo_[1], compteurs::TiersCliAnim);
  remplirTiers(combo_[2], compteurs::TiersFournDiv);
  std::vector<ui::ElementListe> lots;
  if (modele_ != Modele::Consultation)
    parcourirLots([&](int, const EnrLot& l) { lots.push_back({q(texteLot(l.NumLot, l.NomLot)), int(l.NumLot)}); }, true);
  ui::remplirEnBloc(combo_[3], std::move(lots));
}

void FicheSortie::remplirTiers(QComboBox* liste, const Compteur& tiers) {
  // Only the label and the number of each card are read, straight from its stored bytes.
  std::vector<ui::ElementListe> cartes;
  const PlaceChamp place = placeChampTiers(&EnrTiers::Libelle);
  const auto& caracteres = caracteresCp1252();
  parcourirSlotsTiers(tiers, [&](std::string_view slot) {
    const std::string_view libelle = rognee(texteEcrit(place.dans(slot)));
    QString texte(static_cast<qsizetype>(libelle.size()), Qt::Uninitialized);
    for (std::size_t i = 0; i < libelle.size(); ++i)
      texte[static_cast<qsizetype>(i)] = QChar(caracteres[static_cast<unsigned char>(libelle[i])]);
    cartes.push_back({std::move(texte), numeroSlotTiers(slot)});
  });
  ui::remplirEnBloc(liste, std::move(cartes));
}

void FicheSortie::afficherIdentite(const EnrIdentite& e) {
  gris_[0]->setText(q(rogner(e.NumNational)));
  gris_[1]->setText(formatDeuxChiffres(e.Bande));
  gris_[2]->setText(q(completerA(e.Ordre, 40)));
  gris_[3]->setText(q(completerA(e.Race, 40)));
  gris_[4]->setText(q(e.DateEntree));
  combo_[0]->setEditText(q(completerA(e.Categorie, 40)));
  combo_[3]->setEditText(q(e.Lot));
  gris_[5]->setText(q(completerA(e.Localisation1, 40)));
  gris_[6]->setText(q(completerA(e.Localisation2, 40)));
  // Counters 11 and 12 of the batch: males and females, their two characters as stored.
  const std::string etat = completerA(e.EtatGroupe, 40);
  nb_[10]->setText(q(etat.substr(30, 2)));
  nb_[11]->setText(q(etat.substr(33, 2)));
  nb_[0]->setText(formatDeuxChiffres(ui::lireNombre(nb_[10]->text()) + ui::lireNombre(nb_[11]->text())));
  // The category of the latest journal event of the key.
  if (const auto dernier = dernierEvenementPortee(e.NumNational, e.Bande))
    combo_[0]->setEditText(q(completerA(dernier->evenement.Categorie, 25)));
  retenirLot();
}

void FicheSortie::afficherSortie(const EnrSortie& s) {
  const auto r = [](const std::string& t) { return q(rogner(t)); };
  gris_[0]->setText(r(s.NumNational));
  gris_[1]->setText(QString::number(s.Bande));
  gris_[2]->setText(r(s.Ordre));
  gris_[3]->setText(r(s.Race));
  combo_[0]->setEditText(r(s.CategorieSortie));
  combo_[1]->setEditText(r(s.Destination));
  date_[0]->setTexteOuVider(r(s.DateSortie));
  heure_->setTexteOuVider(r(s.HeureSortie));
  combo_[2]->setEditText(r(s.Transport));
  texte_[0]->setText(r(s.Vehicule));
  nb_[0]->setText(r(s.NbAnimaux));
  nb_[1]->setText(r(s.Poids));
  nb_[3]->setText(r(s.Muscle));
  nb_[5]->setText(r(s.PrixTotal));
  texte_[1]->setText(r(s.Facture));
  texte_[2]->setText(r(s.Classement));
  texte_[3]->setText(r(s.Note));
  check1_[1]->setChecked(s.Notification != 0);
  date_[1]->setTexteOuVider(r(s.DateNotification));
  check1_[2]->setChecked(s.Passeport != 0);
  date_[2]->setTexteOuVider(r(s.DatePasseport));
  riche_->setPlainText(lignesEcran(rogner(s.Observation)));
  // The delivery note as stored, its trailing blanks too.
  nb_[9]->setText(q(completerA(s.Bon, 10)));
}

EnrSortie FicheSortie::lireSortie() const {
  EnrSortie s;
  s.NumNational = st(gris_[0]->text());
  s.Bande = entierArrondi(st(gris_[1]->text())).value_or(0);
  s.Ordre = st(gris_[2]->text());
  s.Race = st(gris_[3]->text());
  s.CategorieSortie = st(combo_[0]->currentText());
  s.Destination = st(combo_[1]->currentText());
  s.DateSortie = st(date_[0]->texte());
  s.HeureSortie = st(heure_->texte());
  s.Transport = st(combo_[2]->currentText());
  s.Vehicule = st(texte_[0]->text());
  s.NbAnimaux = st(nb_[0]->text());
  s.Poids = st(nb_[1]->text());
  s.Muscle = st(nb_[3]->text());
  s.PrixTotal = st(nb_[5]->text());
  s.Facture = st(texte_[1]->text());
  s.Classement = st(texte_[2]->text());
  s.Note = st(texte_[3]->text());
  s.Notification = check1_[1]->isChecked() ? 1 : 0;
  s.DateNotification = st(date_[1]->texte());
  s.Passeport = check1_[2]->isChecked() ? 1 : 0;
  s.DatePasseport = st(date_[2]->texte());
  s.Observation = lignesFichier(riche_->toPlainText());
  s.Bon = st(nb_[9]->text());
  return s;
}

bool FicheSortie::dateSortieSaisie() {
  if (nombreEnTete(st(date_[0]->texte())) > 0) return true;
  ui::refuser(date_[0], kMessageDateSortie, kTitreDateSortie);
  return false;
}

// --- Counts of a batch ---------------------------------------------------------------------------

int FicheSortie::males() const { return compte(nb_[10]); }
int FicheSortie::femelles() const { return compte(nb_[11]); }

bool FicheSortie::comptesAcceptes(int boite) {
  if (males() <= restants_.males && femelles() <= restants_.femelles) return true;
  ui::bip();
  nb_[boite]->clear();
  ui::refuser(nb_[boite], kMessageSortiesSuperieures, kTitreSorties);
  return false;
}

EtatLot FicheSortie::etatApres() const { return etatApresSortie(restants_, males(), femelles()); }

void FicheSortie::ecrireEtatAu(const EtatLot& etat) {
  QWidget* agnelage = ui::fenetre(kFicheAgnelageCons);
  if (!agnelage) return;
  const std::pair<int, int> boites[3] = {{10, etat.males}, {11, etat.femelles}, {9, etat.sortis}};
  for (const auto& [k, v] : boites)
    if (auto* b = agnelage->findChild<QLineEdit*>(QStringLiteral("TextNbGr_%1").arg(k))) b->setText(q(deuxChiffres(v)));
}

void FicheSortie::quitterComptage(int boite, bool zeroSiVide) {
  QLineEdit* b = nb_[boite];
  if (zeroSiVide && ui::lireNombre(b->text()) == 0) b->setText(QStringLiteral("0"));
  nb_[0]->setText(q(deuxDecimales(males() + femelles())));
  if (!comptesAcceptes(boite)) return;
  ecrireEtatAu(etatApres());
  const QString deux = formatDeuxChiffres(ui::lireNombre(b->text()));
  if (b->text() != deux) b->setText(deux);
  if (ui::lireNombre(b->text()) > 0) calculerUnitaires();
  ui::RetablirCouleurChamp(b);
}

void FicheSortie::calculerUnitaires() {
  const double animaux = ui::lireNombre(nb_[0]->text());
  if (!(animaux > 0)) return;
  for (const auto& [total, unite] : {std::pair{1, 2}, std::pair{5, 6}}) {
    const double v = ui::lireNombre(nb_[total]->text());
    if (v > 0) nb_[unite]->setText(q(deuxDecimales(v / animaux)));
  }
}

void FicheSortie::quitterTotal(int boite) {
  const double animaux = ui::lireNombre(nb_[0]->text());
  const double total = ui::lireNombre(nb_[boite]->text());
  if (animaux > 0 && total > 0) {
    nb_[boite]->setText(q(deuxDecimales(total)));
    nb_[boite + 1]->setText(q(deuxDecimales(total / animaux)));
  }
  ui::RetablirCouleurChamp(nb_[boite]);
}

void FicheSortie::enregistrerLot() {
  if (numero_ < 1 || !dateSortieSaisie()) return;
  if (males() > restants_.males ? !comptesAcceptes(10) : !comptesAcceptes(11)) return;
  const EtatLot apres = etatApres();
  ecrireEtatAu(apres);

  PlanSortie plan;
  plan.animal = numero_;
  plan.sortie = lireSortie();
  plan.compteurs = apres;
  const bool toujours = modele_ == Modele::Lot;
  const int males = this->males(), femelles = this->femelles();
  const double m = ui::lireNombre(nb_[10]->text()), f = ui::lireNombre(nb_[11]->text());
  const double vif = ui::lireNombre(nb_[7]->text()), carcasse = ui::lireNombre(nb_[8]->text()),
               gras = ui::lireNombre(nb_[4]->text());
  const std::string date = st(date_[0]->texte());
  const std::string lot = st(combo_[3]->currentText());
  const std::string localisation2 = st(gris_[6]->text()), localisation1 = st(gris_[5]->text());
  const std::string categorie = st(combo_[0]->currentText());
  const std::string observation = plan.sortie.Observation;
  plan.evenement = [=](const EnrPortee* modele, const EnrIdentite& id) -> std::optional<EnrPortee> {
    if (!modele && !toujours) return std::nullopt;
    EtatLot compteurs = apres;
    if (modele && toujours)
      compteurs = etatApresSortie({modele->Compteur10, modele->Compteur11, modele->Compteur12}, males, femelles);
    EnrPortee e = evenementSortie(modele, id.NumNational, id.Bande, compteurs);
    e.DateEvenement = date;
    e.Quantite1 = static_cast<float>(m);
    e.Quantite2 = static_cast<float>(f);
    e.Quantite3 = static_cast<float>(vif);
    e.Quantite4 = static_cast<float>(carcasse);
    e.Quantite5 = static_cast<float>(gras);
    e.Lot = lot;
    e.Localisation = localisation2;
    e.Categorie = categorie;
    e.Reserve2 = localisation1;
    e.Observation = observation;
    return e;
  };
  fermerSiReussi(enregistrerSortie(plan));
}

// --- Life cycle ----------------------------------------------------------------------------------

void FicheSortie::fermer() { ui::decharger(ui::nomFenetre(this)); }

void FicheSortie::fermerSiReussi(const Resultat& r) {
  if (r)
    fermer();
  else
    ui::erreur(this, q(r.message));
}

void FicheSortie::retenirLot() { lotAffiche_ = combo_[3]->currentText(); }

bool FicheSortie::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) RechargerListesSaisie();
  return ui::Feuille::event(e);
}

}  // namespace korvel::sorties
