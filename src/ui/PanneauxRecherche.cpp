#include "PanneauxRecherche.h"

#include <QButtonGroup>
#include <algorithm>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "BoiteMasquee.h"
#include "Calendrier.h"
#include "Champs.h"
#include "Conversions.h"
#include "Dates.h"
#include "FenetresTypes.h"
#include "Chemins.h"
#include "Grille.h"
#include "Listes.h"
#include "Lots.h"
#include "Messages.h"
#include "NumeroNational.h"
#include "Partage.h"
#include "Texte.h"

namespace korvel::ui {
namespace {

// The usual places of the panels in twips (left, top, width, height).
struct Place {
  int gauche, haut, largeur, hauteur;
};
Place placeUsuelle(int index) {
  switch (index) {
    case 1: return {1320, 1080, 2655, 975};
    case 2: return {1560, 2400, 3855, 975};
    case 3: return {1800, 2760, 4815, 975};
    case 5: return {3960, 2520, 2895, 4215};
    case 8: return {6000, 960, 4575, 1455};
    case 10: return {2040, 2400, 11295, 3975};
    default: return {1200, 960, 3855, 1455};
  }
}

const QStringList kTitresLots = {QString(),           QStringLiteral("N°Lot"), QStringLiteral("Nom Lot"),
                                 QStringLiteral("Localisation 1"), QStringLiteral("Site - Bâtiment"),
                                 QStringLiteral("Du"), QStringLiteral("Au"), QStringLiteral("Observation")};

QLineEdit* boiteRecherche(QWidget* parent, const QString& nom, int longueurMax) {
  auto* b = new QLineEdit(parent);
  b->setObjectName(nom);
  if (longueurMax > 0) b->setMaxLength(longueurMax);
  return b;
}

}  // namespace

const QStringList& titresLotsLocalisations() {
  static const QStringList t = {QString(),
                                QStringLiteral("N°Lot"),
                                QStringLiteral("Nom Lot"),
                                QStringLiteral("Localisation 1"),
                                QStringLiteral("Localisation 2"),
                                QStringLiteral("Du"),
                                QStringLiteral("Au"),
                                QStringLiteral("Observation")};
  return t;
}

PanneauxRecherche::PanneauxRecherche(QWidget* parent) : QObject(parent), parent_(parent) {
  setObjectName(QStringLiteral("PanneauxRecherche"));
}

QGroupBox* PanneauxRecherche::nouveauCadre(int index, const QString& titre) {
  auto* c = new QGroupBox(titre, parent_);
  c->setObjectName(QStringLiteral("FrameRecherche_%1").arg(index));
  c->setAutoFillBackground(true);
  cadres_[static_cast<std::size_t>(index)] = c;
  new QGridLayout(c);
  return c;
}

void PanneauxRecherche::boutons(QGroupBox* c, int index, int indexFermer, int indexBoutons) {
  auto* l = static_cast<QGridLayout*>(c->layout());
  const int nom = indexBoutons >= 0 ? indexBoutons : index;
  auto* bouton = new QPushButton(QStringLiteral("Chercher"), c);
  bouton->setObjectName(QStringLiteral("CommandChercher_%1").arg(nom));
  auto* x = new QPushButton(QStringLiteral("X"), c);
  x->setObjectName(QStringLiteral("CommandFermer_%1").arg(indexFermer >= 0 ? indexFermer : nom));
  x->setFixedWidth(std::max(28, x->sizeHint().height()));
  const int ligne = l->rowCount();
  l->addWidget(bouton, ligne, 0, 1, std::max(1, l->columnCount() - 1));
  l->addWidget(x, ligne, std::max(1, l->columnCount() - 1));
  connect(bouton, &QPushButton::clicked, this, [this, index] { emit chercher(index); });
  connect(x, &QPushButton::clicked, this, [this] { MasquerCadresRecherche(); });
  const Place p = placeUsuelle(index);
  placer(index, p.gauche, p.haut, p.largeur, p.hauteur);
  c->hide();
}

QGroupBox* PanneauxRecherche::ajouterNumero(bool filtreCodePays, bool boite1Registre) {
  if (cadres_[1]) return cadres_[1];
  QGroupBox* c = nouveauCadre(1, QStringLiteral("FrameRecherche 1"));
  auto* l = static_cast<QGridLayout*>(c->layout());
  text1_ = boiteRecherche(c, QStringLiteral("Text_1"), 2);
  text1_->setText(QStringLiteral("FR"));
  text1_->setMinimumWidth(text1_->fontMetrics().horizontalAdvance(QStringLiteral("WWW")) + 8);
  textNb1_ = boiteRecherche(c, QStringLiteral("TextNb_1"), 0);
  textNb1_->setMinimumWidth(textNb1_->fontMetrics().horizontalAdvance(QStringLiteral("0000000000000_")) + 8);
  if (filtreCodePays) {
    installerChampCodePays(text1_);
  } else {
    ReglesChamp* r = equiper(text1_);
    QLineEdit* boite = text1_;
    r->surTouche([boite](int cle) { return EntreeCommeTab(boite, cle); });
    r->surSortie([boite] { ControlerCodePays(boite); });
  }
  installerChampNombre(textNb1_, boite1Registre);
  l->addWidget(text1_, 0, 0);
  l->addWidget(textNb1_, 0, 1, 1, 2);
  boutons(c, 1);
  return c;
}

QGroupBox* PanneauxRecherche::ajouterNombre(int longueurMax) {
  if (cadres_[2]) return cadres_[2];
  QGroupBox* c = nouveauCadre(2, QStringLiteral("FrameRecherche 2"));
  auto* l = static_cast<QGridLayout*>(c->layout());
  textNb2_ = boiteRecherche(c, QStringLiteral("TextNb_2"), longueurMax);
  installerChampNombre(textNb2_);
  l->addWidget(textNb2_, 0, 0, 1, 2);
  boutons(c, 2);
  return c;
}

QGroupBox* PanneauxRecherche::ajouterTexte() {
  if (cadres_[3]) return cadres_[3];
  QGroupBox* c = nouveauCadre(3, QStringLiteral("FrameRecherche 3"));
  auto* l = static_cast<QGridLayout*>(c->layout());
  text3_ = boiteRecherche(c, QStringLiteral("Text_3"), 200);
  text3_->setMinimumWidth(twipsEnPixels(2880));
  installerChampTexte(text3_);
  l->addWidget(text3_, 0, 0, 1, 2);
  boutons(c, 3);
  return c;
}

QGroupBox* PanneauxRecherche::ajouterListe(bool casesACocher, int indexBoutons) {
  if (cadres_[5]) return cadres_[5];
  QGroupBox* c = nouveauCadre(5, QStringLiteral("FrameRecherche 5"));
  auto* l = static_cast<QGridLayout*>(c->layout());
  casesACocher_ = casesACocher;
  liste_ = new QListWidget(c);
  liste_->setObjectName(QStringLiteral("ListeRecherches"));
  liste_->setSelectionMode(casesACocher ? QAbstractItemView::NoSelection : QAbstractItemView::MultiSelection);
  liste_->setMinimumSize(twipsEnPixels(2640), twipsEnPixels(3210));
  l->addWidget(liste_, 0, 0, 1, 2);
  boutons(c, 5, -1, indexBoutons);
  return c;
}

QGroupBox* PanneauxRecherche::ajouterPeriode(FrameCalendrier* calendrier, const QString& titrePeriode,
                                             bool controlees) {
  if (cadres_[8]) return cadres_[8];
  QGroupBox* c = nouveauCadre(8, QStringLiteral("FrameRecherche 8"));
  auto* l = static_cast<QGridLayout*>(c->layout());
  date0_ = new BoiteMasquee(QString::fromLatin1(kMasqueDate), c);
  date0_->setObjectName(QStringLiteral("MaskEdBoxDate_0"));
  date1_ = new BoiteMasquee(QString::fromLatin1(kMasqueDate), c);
  date1_->setObjectName(QStringLiteral("MaskEdBoxDate_1"));
  for (BoiteMasquee* b : {date0_, date1_}) {
    if (!titrePeriode.isEmpty()) installerChampPeriode(b, date0_, date1_, titrePeriode);
    else if (controlees) installerChampDate(b);
  }
  const char* legendes[2] = {" Du", " au"};
  for (int i = 0; i < 2; ++i) {
    auto* etiquette = new QLabel(QString::fromLatin1(legendes[i]), c);
    etiquette->setObjectName(QStringLiteral("LotLabel1_%1").arg(6 + i));
    etiquette->setMinimumWidth(largeurLegende(etiquette, etiquette->text()));
    auto* b = new QPushButton(QStringLiteral("..."), c);
    b->setObjectName(QStringLiteral("CommandDate8_%1").arg(i));
    b->setFixedWidth(std::max(28, b->sizeHint().height()));
    if (calendrier) {
      calendrier->lier(i, i == 0 ? date0_ : date1_);
      calendrier->brancher(b, i);
    }
    l->addWidget(etiquette, i, 0);
    l->addWidget(i == 0 ? date0_ : date1_, i, 1);
    l->addWidget(b, i, 2);
  }
  boutons(c, 8);
  return c;
}

QGroupBox* PanneauxRecherche::ajouterAge() {
  if (cadres_[9]) return cadres_[9];
  QGroupBox* c = nouveauCadre(9, QStringLiteral("FrameRecherche 9"));
  auto* l = static_cast<QGridLayout*>(c->layout());
  textNb9_ = boiteRecherche(c, QStringLiteral("TextNb_9"), 4);
  textNb10_ = boiteRecherche(c, QStringLiteral("TextNb_10"), 4);
  installerChampNombre(textNb9_);
  installerChampNombre(textNb10_);
  for (const auto& [legende, colonne] : {std::pair{" De", 0}, std::pair{" à", 2}}) {
    auto* etiquette = new QLabel(QString::fromUtf8(legende), c);
    etiquette->setMinimumWidth(largeurLegende(etiquette, etiquette->text()));
    l->addWidget(etiquette, 0, colonne);
  }
  l->addWidget(textNb9_, 0, 1);
  l->addWidget(textNb10_, 0, 3);
  const char* unites[3] = {"Années", "Mois", "Jours"};
  auto* groupe = new QButtonGroup(c);
  for (int i = 0; i < 3; ++i) {
    auto* o = new QRadioButton(QString::fromUtf8(unites[i]), c);
    o->setObjectName(QStringLiteral("Option9_%1").arg(i));
    groupe->addButton(o, i);
    l->addWidget(o, 1, i);
    option9_[static_cast<std::size_t>(i)] = o;
  }
  option9_[2]->setChecked(true);
  boutons(c, 9);
  return c;
}

QGroupBox* PanneauxRecherche::ajouterOptions(int index, const QString& titre, const QStringList& legendes) {
  if (index < 0 || index > kIndexMax) return nullptr;
  if (cadres_[static_cast<std::size_t>(index)]) return cadres_[static_cast<std::size_t>(index)];
  QGroupBox* c = nouveauCadre(index, titre);
  auto* l = static_cast<QGridLayout*>(c->layout());
  auto* groupe = new QButtonGroup(c);
  auto& options = options_[static_cast<std::size_t>(index)];
  const int parLigne = legendes.size() > 4 ? 4 : static_cast<int>(legendes.size());
  for (int i = 0; i < legendes.size(); ++i) {
    auto* o = new QRadioButton(legendes[i], c);
    o->setObjectName(QStringLiteral("Option%1_%2").arg(index).arg(i));
    groupe->addButton(o, i);
    l->addWidget(o, i / std::max(1, parLigne), i % std::max(1, parLigne));
    options.push_back(o);
  }
  if (!options.empty()) options.front()->setChecked(true);
  boutons(c, index);
  return c;
}

QGroupBox* PanneauxRecherche::ajouterLots(const QStringList& titres, int indexFermer) {
  if (cadres_[10]) return cadres_[10];
  QGroupBox* c = nouveauCadre(10, kTitreLots);
  auto* l = static_cast<QGridLayout*>(c->layout());
  grid10_ = new Grille(c);
  grid10_->setObjectName(QStringLiteral("Grid10"));
  grid10_->setColonnes(8);
  const QStringList& t = titres.size() == 8 ? titres : kTitresLots;
  for (int col = 0; col < 8; ++col) {
    grid10_->setAlignementTitre(col, Qt::AlignHCenter | Qt::AlignTop);
    grid10_->setLargeurColonne(col, 2000);
    grid10_->setTexte(0, col, t[col]);
  }
  grid10_->setLargeurColonne(0, 0);
  grid10_->setLargeurColonne(1, 500);
  grid10_->setLargeurColonne(5, 1000);
  grid10_->setLargeurColonne(6, 1000);
  grid10_->setMinimumSize(twipsEnPixels(10800), twipsEnPixels(3000));
  l->addWidget(grid10_, 0, 0, 1, 2);
  boutons(c, 10, indexFermer);
  return c;
}

QGroupBox* PanneauxRecherche::cadre(int index) const {
  return index >= 0 && index <= kIndexMax ? cadres_[static_cast<std::size_t>(index)] : nullptr;
}

void PanneauxRecherche::placer(int index, int gauche, int haut, int largeur, int hauteur) {
  QGroupBox* c = cadre(index);
  if (!c) return;
  c->adjustSize();
  const QSize minimum = c->sizeHint();
  c->setGeometry(twipsEnPixels(gauche), twipsEnPixels(haut), std::max(twipsEnPixels(largeur), minimum.width()),
                 std::max(twipsEnPixels(hauteur), minimum.height()));
}

void PanneauxRecherche::afficher(int index, const QString& titre) {
  QGroupBox* c = cadre(index);
  if (!c) return;
  if (!titre.isEmpty()) {
    c->setTitle(titre);
    // A longer caption widens the panel so that it shows whole.
    const int voulu = c->fontMetrics().horizontalAdvance(titre) + 40;
    if (c->width() < voulu) c->resize(voulu, c->height());
  }
  c->show();
  c->raise();
}

void PanneauxRecherche::MasquerCadresRecherche() {
  for (QGroupBox* c : cadres_)
    if (c) MasquerCadre(c);
}

void PanneauxRecherche::OuvrirPanneau(int index, const QString& titre, bool lotsDernierEnPremier) {
  switch (index) {
    case 1:
      afficher(1, titre);
      if (textNb1_) textNb1_->setFocus();
      break;
    case 3:
      afficher(3, titre);
      if (text3_) text3_->setFocus();
      break;
    case 5:
      afficher(5, titre);
      viderListe();
      remplirListe(lireListe(chemins::Categories));
      break;
    case 8:
      afficher(8, titre);
      if (date1_) date1_->setTexteOuVider(partage::DateDuJour);
      if (date0_) date0_->setFocus();
      break;
    case 10:
      remplirLots(lotsDernierEnPremier);
      afficher(10);
      break;
    default: break;
  }
}

int PanneauxRecherche::uniteAge() const {
  for (int i = 0; i < 3; ++i)
    if (option9_[static_cast<std::size_t>(i)] && option9_[static_cast<std::size_t>(i)]->isChecked()) return i;
  return 2;
}

int PanneauxRecherche::optionChoisie(int index) const {
  if (index < 0 || index > kIndexMax) return -1;
  const auto& options = options_[static_cast<std::size_t>(index)];
  for (std::size_t i = 0; i < options.size(); ++i)
    if (options[i]->isChecked()) return static_cast<int>(i);
  return -1;
}

QString PanneauxRecherche::legendeChoisie(int index) const {
  const int i = optionChoisie(index);
  return i < 0 ? QString() : options_[static_cast<std::size_t>(index)][static_cast<std::size_t>(i)]->text();
}

void PanneauxRecherche::viderListe() {
  if (liste_) liste_->clear();
}

void PanneauxRecherche::ajouterLigneListe(const QString& texte, int numero) {
  auto* item = new QListWidgetItem(texte, liste_);
  item->setData(Qt::UserRole, numero);
  if (casesACocher_) {
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  } else {
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  }
}

void PanneauxRecherche::remplirListe(const std::vector<EnrProposition>& lignes) {
  if (!liste_) return;
  for (const EnrProposition& p : lignes) ajouterLigneListe(q(completerA(p.Libelle, 40)), p.Numero);
}

void PanneauxRecherche::remplirListe(const std::vector<EnrTiers>& cartes) {
  if (!liste_) return;
  for (const EnrTiers& carte : cartes) ajouterLigneListe(q(rogner(carte.Libelle)), carte.Numero);
}

QStringList PanneauxRecherche::lignesChoisies() const {
  QStringList l;
  if (!liste_) return l;
  for (int i = 0; i < liste_->count(); ++i)
    if (casesACocher_ ? liste_->item(i)->checkState() == Qt::Checked : liste_->item(i)->isSelected())
      l << liste_->item(i)->text().trimmed();
  return l;
}

void PanneauxRecherche::remplirLots(bool dernierEnPremier) {
  if (!grid10_) return;
  std::vector<EnrLot> lots;
  parcourirLots([&](int, const EnrLot& lot) { lots.push_back(lot); });
  if (dernierEnPremier) std::reverse(lots.begin(), lots.end());
  SansRedessin bloc(*grid10_);
  // The grid holds exactly the lots of this opening: a lot deleted since an earlier one is gone.
  for (int r = 1; r < grid10_->lignes(); ++r)
    for (int c = 0; c < grid10_->colonnes(); ++c) grid10_->setTexte(r, c, QString());
  grid10_->setLignes(std::max<int>(2, static_cast<int>(lots.size()) + 1));
  int r = 0;
  for (const EnrLot& lot : lots) {
    ++r;
    grid10_->setTexte(r, 0, QString::number(lot.NumLot));
    grid10_->setTexte(r, 1, q(quatreChiffres(lot.NumLot)));
    grid10_->setTexte(r, 2, q(rogner(lot.NomLot)));
    grid10_->setTexte(r, 3, q(rogner(lot.Localisation1)));
    grid10_->setTexte(r, 4, q(rogner(lot.Localisation2)));
    // An empty date (an open stay's end) shows empty.
    grid10_->setTexte(r, 5, q(std::string(dateAffichee(completerA(lot.Du, 10)))));
    grid10_->setTexte(r, 6, q(std::string(dateAffichee(completerA(lot.Au, 10)))));
    grid10_->setTexte(r, 7, q(rogner(lot.Observation)));
  }
  grid10_->ombrerAlternance(1);
  grid10_->setLigne(1);
  grid10_->setColonne(1);
}

QString PanneauxRecherche::lotChoisi() const {
  if (!grid10_) return QStringLiteral(" ");
  const int r = grid10_->ligneSel() >= 1 ? grid10_->ligneSel() : 1;
  return grid10_->texte(r, 1) + QLatin1Char(' ') + grid10_->texte(r, 2);
}

void PanneauxRecherche::preparerNumero(int longueur) {
  if (textNb1_) textNb1_->setMaxLength(longueurBoiteNumero(longueur));
}

bool PanneauxRecherche::verifierNumero(int longueur, const QString& message) {
  if (!textNb1_) return true;
  preparerNumero(longueur);
  const std::string pays = text1_ ? text1_->text().toStdString() : std::string();
  if (numeroRecherchable(pays, textNb1_->text().toStdString(), longueur)) return true;
  textNb1_->clear();
  refuser(textNb1_, message);
  return false;
}

bool PanneauxRecherche::verifierLongueur(QLineEdit* boite, int longueur, const QString& message) {
  if (!boite || boite->text().size() == longueur) return true;
  boite->clear();
  refuser(boite, message);
  return false;
}

bool PanneauxRecherche::verifierPeriode(const QString& titre) {
  if (!date0_ || !date1_) return true;
  const std::string debut = cleDate(date0_->texte().trimmed().toStdString());
  const std::string fin = cleDate(date1_->texte().trimmed().toStdString());
  if (debut <= fin) return true;
  erreur(date0_->window(), kDatesNonConcordantes, titre);
  reinitialiserPeriode();
  return false;
}

void PanneauxRecherche::reinitialiserPeriode() {
  if (!date0_ || !date1_) return;
  date0_->vider();
  date1_->setTexteOuVider(partage::DateDuJour);
  // After its refusal: the start of the period gets the focus back, in its own window.
  donnerFocus(date0_);
}

}  // namespace korvel::ui
