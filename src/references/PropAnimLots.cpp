#include "PropAnimLots.h"

#include <QAbstractListModel>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AjustementFenetre.h"
#include "BoiteMasquee.h"
#include "Calendrier.h"
#include "ChampsBruts.h"
#include "Champs.h"
#include "Codec.h"
#include "Compteur.h"
#include "Conversions.h"
#include "Dates.h"
#include "EditeurPropositions.h"
#include "EditeursListes.h"
#include "Fichiers.h"
#include "Grille.h"
#include "ListeEnBloc.h"
#include "Messages.h"
#include "PropExplStyle.h"
#include "Suppression.h"
#include "Texte.h"
#include "NomsFenetres.h"

namespace korvel::references {

// The lots of the list, in record order: each row is the lot's text ("0012 Brebis") as UTF-8 with
// the lot's record number, made as the lot is read, end to end in one block (ui::TextesEnBloc):
// nothing else of the records is kept, and the measure of the list's width, which reads every row,
// and the rows shown read the texts there. The lots read are kept for the next list (the editor
// opened again, or the list made again after a save): while the files they were read from are as
// they were (the rule of rows kept), that list shows them, and their width measured, without
// reading or measuring.
class ModeleLots : public QAbstractListModel, public ui::TextesUtf8 {
 public:
  using QAbstractListModel::QAbstractListModel;

  void remplir() {
    beginResetModel();
    static LectureGardee<Lus> gardes;
    lus_ = gardes.obtenir({}, &lire);
    endResetModel();
  }

  // The record number of the lot of row `ligne`; 0 when the row holds none.
  int numero(int ligne) const {
    return ligne >= 0 && ligne < rowCount() ? lus_->textes.donnee(static_cast<std::size_t>(ligne)).value_or(0) : 0;
  }

  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() || !lus_ ? 0 : static_cast<int>(lus_->textes.taille());
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    if (role == Qt::DisplayRole) {
      const std::string_view t = texteUtf8(index.row(), 0);
      return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
    }
    if (role == Qt::UserRole) return numero(index.row());
    return {};
  }

  std::string_view texteUtf8(int ligne, int) const override {
    return ligne >= 0 && ligne < rowCount() ? lus_->textes.texte(static_cast<std::size_t>(ligne)) : std::string_view();
  }

  // The rows are always the lots read: their measure is kept with them.
  ui::LargeursGardees* largeursGardees() const override { return lus_ ? &lus_->largeurs : nullptr; }

 private:
  // The lots of one read, and the files read.
  struct Lus {
    ui::TextesEnBloc textes;  // each lot's text, with its record number
    // The widths measured over the texts, for the next list of the same lots.
    ui::LargeursGardees largeurs;
  };

  // The name's padding blanks, which the text leaves out, are left out before it is decoded (a
  // blank is the same byte in both encodings). The block is sized for every text at its longest
  // (a name of accented letters): only the bytes written take memory, and it never grows by a copy.
  static std::shared_ptr<Lus> lire() {
    auto l = std::make_shared<Lus>();
    const Champ<EnrLot>& numLot = champ<EnrLot>("NumLot");
    const Champ<EnrLot>& nom = champ<EnrLot>("NomLot");
    const auto attendus = static_cast<std::size_t>(std::max(0, dernierLot()));
    l->textes.reserver(attendus, attendus * (kTexteLotSansNom + 3 * static_cast<std::size_t>(nom.largeur)));
    std::string nomUtf8;
    std::string texte(kTexteLotSansNom + 3 * static_cast<std::size_t>(nom.largeur), ' ');  // room for any text
    parcourirLotsBruts([&](int n, const char* slot) {
      depuisCp1252Dans(rognee(texteStocke(slot, nom)), nomUtf8);
      if (texte.size() < kTexteLotSansNom + nomUtf8.size()) texte.resize(kTexteLotSansNom + nomUtf8.size());
      const std::size_t longueur = texteLotDans(entierBrut(slot, numLot), nomUtf8, texte.data());
      l->textes.ajouter(std::string_view(texte.data(), longueur), n);
    });
    return l;
  }

  std::shared_ptr<Lus> lus_;
};

// The list box of the lots: a lot reached with the keys is chosen as a clicked one.
class VueLots : public QListView {
 public:
  using QListView::QListView;
  std::function<void(int ligne)> choisie;

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    const int avant = currentIndex().row();
    QListView::keyPressEvent(e);
    const int apres = currentIndex().row();
    if (apres != avant && choisie) choisie(apres);
  }
};

namespace {

// The design (twips): window, frames, list.
constexpr int kGaucheFenetre = 2145, kHautFenetre = 5925, kLargeurFenetre = 8880, kHauteurFenetre = 3600;
constexpr int kGaucheSaisie = 2880, kHautSaisie = 240, kLargeurSaisie = 5895, kHauteurSaisie = 3255;
const QColor kGrisNumero(224, 224, 224);
constexpr int kLongueurNom = 30;  // characters a lot name can be typed with

// A control of a line of the entry frame, at its design place (twips), and the least width the
// font in use needs for what it shows (twips, 0: none).
struct PlaceLigne {
  QWidget* controle;
  int gauche, largeur, hauteur;
  int besoin = 0;
};

int enTwips(int pixels) { return pixels * ui::kTwipsParPixel; }

// What a box needs to show `modele` whole, with its frame.
int besoinBoite(const QLineEdit* boite, const QString& modele) {
  const int cadre = boite->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, boite);
  return enTwips(boite->fontMetrics().horizontalAdvance(modele) + 2 * cadre + 6);
}

// Places a line of controls at their design places, each pushed right by as much as the
// controls before it were widened; returns where the line ends (twips).
int placerLigneLots(int haut, std::initializer_list<PlaceLigne> controles) {
  int decalage = 0, fin = 0;
  for (const PlaceLigne& p : controles) {
    const int largeur = std::max(p.largeur, p.besoin);
    ui::placerControle(p.controle, p.gauche + decalage, haut, largeur, p.hauteur);
    decalage += largeur - p.largeur;
    fin = p.gauche + decalage + p.largeur;
  }
  return fin;
}

}  // namespace

PropAnimLots::PropAnimLots(QWidget* parent) : ui::Feuille(parent) {
  setObjectName(ui::noms::kPropAnimLots);
  setWindowTitle(kTitreLots);
  setWindowFlag(Qt::WindowMinimizeButtonHint, false);
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  construire();
  installerComportements();
  disposer();
}

void PropAnimLots::construire() {
  cadre_ = new QGroupBox(this);
  cadre_->setObjectName(QStringLiteral("Frame1"));
  peindreCadreExpl(cadre_, kOrangeCadre, kBleuTitre);
  const QFont police = policeExpl(cadre_);

  modele_ = new ModeleLots(this);
  auto* vue = new VueLots(cadre_);
  vue->choisie = [this](int ligne) { SelectionnerLot(ligne); };
  liste_ = vue;
  liste_->setObjectName(QStringLiteral("List0"));
  liste_->setFont(police);
  liste_->setModel(modele_);
  liste_->setUniformItemSizes(true);
  liste_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  liste_->setSelectionMode(QAbstractItemView::SingleSelection);

  cadreSaisie_ = new QGroupBox(cadre_);
  cadreSaisie_->setObjectName(QStringLiteral("Frame2"));
  peindreCadreExpl(cadreSaisie_, kOrangeCadre, kBleuTitre);
  QWidget* s = cadreSaisie_;

  const auto etiquette = [&](int k, const char* nom, const QString& texte, const QColor& fond) {
    auto* l = new QLabel(texte, s);
    l->setObjectName(QString::fromLatin1(nom));
    peindreEtiquetteExpl(l, fond);
    etiquettes_[static_cast<std::size_t>(k)] = l;
  };
  etiquette(0, "Label1", QStringLiteral(" Intitulé"), kOrangeEtiquette);
  etiquette(1, "Label2", QStringLiteral(" Numéro"), kOrangeEtiquette);
  etiquette(2, "LotLabel1_5", QStringLiteral(" Localisation   1"), kSarcelleEtiquette);
  etiquette(3, "LotLabel1_9", QStringLiteral(" Localisation   2"), kSarcelleEtiquette);
  etiquette(4, "LotLabel1_7", QStringLiteral(" Du"), kSarcelleEtiquette);
  etiquette(5, "MvtLabel1_0", QStringLiteral(" Observation"), kSarcelleEtiquette);

  nom_ = new QLineEdit(s);
  nom_->setObjectName(QStringLiteral("Text1"));
  nom_->setFont(police);
  nom_->setMaxLength(kLongueurNom);
  numero_ = new QLineEdit(s);
  numero_->setObjectName(QStringLiteral("Text2"));
  numero_->setFont(police);
  numero_->setReadOnly(true);
  numero_->setFocusPolicy(Qt::NoFocus);
  QPalette p = numero_->palette();
  p.setColor(QPalette::Base, kGrisNumero);
  numero_->setPalette(p);

  QFont gras = police;
  gras.setPointSize(12);
  gras.setBold(true);
  for (int k = 0; k < 2; ++k) {
    QComboBox* c = ui::nouvelleListeLongue(s);
    c->setObjectName(QStringLiteral("Combo1_%1").arg(k));
    c->setFont(police);
    c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    lieux_[static_cast<std::size_t>(k)] = c;
    auto* b = new QPushButton(QStringLiteral("+"), s);
    b->setObjectName(QStringLiteral("CommandPlus_%1").arg(k));
    b->setFont(gras);
    plus_[static_cast<std::size_t>(k)] = b;
  }

  date_ = new ui::BoiteMasquee(QString::fromLatin1(ui::kMasqueDate), s);
  date_->setObjectName(QStringLiteral("MaskEdBoxDate_0"));
  date_->setFont(police);
  boutonDate_ = new QPushButton(QStringLiteral("..."), s);
  boutonDate_->setObjectName(QStringLiteral("CommandDate_0"));
  boutonDate_->setToolTip(QStringLiteral("Calendrier"));
  boutonDate_->setFont(police);

  remarque_ = new QTextEdit(s);
  remarque_->setObjectName(QStringLiteral("RichTextBox"));
  remarque_->setFont(police);
  remarque_->setAcceptRichText(false);
  remarque_->setTabChangesFocus(true);

  enregistrer_ = new QPushButton(QStringLiteral("Enregistrer"), s);
  enregistrer_->setObjectName(QStringLiteral("Command1"));
  enregistrer_->setFont(police);

  // The pop-up calendar, over the window.
  calendrier_ = new ui::FrameCalendrier(this);
  calendrier_->placer(1800, 360, 3855, 3255);
  calendrier_->lier(0, date_);
  calendrier_->brancher(boutonDate_, 0);

  const std::vector<QWidget*> ordre = {nom_,        lieux_[0],  plus_[0], lieux_[1],    plus_[1], date_,
                                       boutonDate_, remarque_, enregistrer_, liste_};
  for (std::size_t i = 1; i < ordre.size(); ++i) setTabOrder(ordre[i - 1], ordre[i]);
}

void PropAnimLots::installerComportements() {
  ui::installerChampTexte(nom_);
  // The date box: colours, Enter as Tab, Backspace empties it, the date check when it is left.
  // Whether the date is refused is noted first, for a click on "Enregistrer" that takes the focus.
  ui::ReglesChamp* regles = ui::equiper(date_);
  regles->surSortie([this] { dateRefusee_ = ui::echecsControleDate(date_->texte()) > 0; });
  ui::installerChampDate(date_);
  regles->surEntree([this] { dateRefusee_ = false; });
  for (int k = 0; k < 2; ++k) {
    ui::choisirSansFrappe(lieux_[static_cast<std::size_t>(k)]);
    connect(plus_[static_cast<std::size_t>(k)], &QPushButton::clicked, this, [this, k] { OuvrirEditeurLieu(k); });
  }
  connect(liste_, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) { SelectionnerLot(i.row()); });
  connect(enregistrer_, &QPushButton::clicked, this, &PropAnimLots::EnregistrerLot);
}

void PropAnimLots::disposer() { placerCadres(placerLignes()); }

int PropAnimLots::placerLignes() {
  const auto besoinEtiquette = [this](int k) {
    QLabel* l = etiquettes_[static_cast<std::size_t>(k)];
    return enTwips(ui::largeurLegende(l, l->text()));
  };
  const auto besoinListe = [](QComboBox* c) { return enTwips(c->sizeHint().width()); };
  const auto besoinBouton = [](QPushButton* b) { return enTwips(ui::largeurLegende(b, b->text())); };

  int fin = placerLigneLots(120, {{etiquettes_[0], 0, 735, 255, besoinEtiquette(0)},
                                  {nom_, 720, 2640, 285},
                                  {etiquettes_[1], 3840, 855, 255, besoinEtiquette(1)},
                                  {numero_, 4680, 480, 285, besoinBoite(numero_, QStringLiteral("00000"))}});
  for (int k = 0; k < 2; ++k) {
    const int haut = 600 + 480 * k;
    fin = std::max(fin, placerLigneLots(haut, {{etiquettes_[2 + k], 120, 1935, 255, besoinEtiquette(2 + k)},
                                               {lieux_[static_cast<std::size_t>(k)], 2040, 3015, 315,
                                                besoinListe(lieux_[static_cast<std::size_t>(k)])},
                                               {plus_[static_cast<std::size_t>(k)], 5160, 255, 285,
                                                besoinBouton(plus_[static_cast<std::size_t>(k)])}}));
  }
  fin = std::max(fin, placerLigneLots(1560, {{etiquettes_[4], 120, 375, 255, besoinEtiquette(4)},
                                             {date_, 480, 1095, 285, besoinBoite(date_, QStringLiteral("00/00/00000"))},
                                             {boutonDate_, 1560, 495, 375, besoinBouton(boutonDate_)}}));
  fin = std::max(fin, placerLigneLots(2040, {{etiquettes_[5], 120, 1215, 255, besoinEtiquette(5)},
                                             {remarque_, 1320, 4335, 735}}));
  fin = std::max(fin, placerLigneLots(2880, {{enregistrer_, 4800, 1095, 375, besoinBouton(enregistrer_)}}));
  return fin;
}

void PropAnimLots::placerCadres(int fin) {
  finLignes_ = fin;
  const int largeurSaisie = std::max(kLargeurSaisie, fin + 120);
  ui::placerControle(cadreSaisie_, kGaucheSaisie, kHautSaisie, largeurSaisie, kHauteurSaisie);
  const int largeur = kLargeurFenetre + largeurSaisie - kLargeurSaisie;
  ui::placerControle(liste_, 120, 240, 2640, 3180);
  ui::placerControle(cadre_, 0, 0, largeur, kHauteurFenetre);
  setFixedSize(ui::twipsEnPixels(largeur), ui::twipsEnPixels(kHauteurFenetre));
}

void PropAnimLots::chargement() {
  MettreAuPremierPlan(kGaucheFenetre, kHautFenetre, width() * ui::kTwipsParPixel, kHauteurFenetre);
  ui::InitialiserSaisieDatee(calendrier_, date_);
  ui::RemplirListeLieux(lieux_[0], compteurs::ExplParcelles);
  ui::RemplirListeLieux(lieux_[1], compteurs::ExplBat);
  ListerLots();
  disposer();
  nom_->setFocus(Qt::OtherFocusReason);
}

void PropAnimLots::dechargement() { ui::ReafficherEditeursPropAnim(kEditeursApresLots); }

bool PropAnimLots::event(QEvent* e) {
  // The controls are placed again, and widened again with the window as it comes to the front.
  // The frames and the list of lots are placed again only when the lines end elsewhere (a place
  // list read again may need another width): otherwise they keep their places and widths, as
  // placing them again would give them again; the list of lots would take its design width and
  // then its widened one, each time laid out again over every lot.
  if (e->type() == QEvent::WindowActivate) {
    const bool relue = ui::RechargerParcellesBatiments(lieux_[0], lieux_[1]);
    const int fin = placerLignes();
    if (relue || fin != finLignes_) placerCadres(fin);
  }
  return ui::Feuille::event(e);
}

QStringList PropAnimLots::lots() const {
  QStringList t;
  for (int i = 0; i < modele_->rowCount(); ++i) t << modele_->data(modele_->index(i), Qt::DisplayRole).toString();
  return t;
}

void PropAnimLots::afficherNumero(int numero) {
  numero_->setText(numero > 0 ? q(rogner(texteLot(numero, ""))) : QString());
}

void PropAnimLots::ListerLots() {
  modele_->remplir();
  afficherNumero(creation_.enPartie() ? creation_.lot : prochainLotCree());
}

void PropAnimLots::SelectionnerLot(int ligne) {
  const int n = modele_->numero(ligne);
  if (n == 0) return;
  const std::optional<EnrLot> lot = lireLot(n);
  if (!lot) return;  // gone since the list was made: nothing to load
  modeModification_ = true;
  lotChoisi_ = n;
  sejourChoisi_ = lot->NumRenvoi;
  afficherNumero(lot->NumLot);
  // A stored name longer than what can be typed enters whole, so that saving it back loses nothing.
  ui::afficherTexteEntier(nom_, q(rogner(lot->NomLot)), kLongueurNom);
  ui::choisirLieu(lieux_[0], rogner(lot->Localisation1));
  ui::choisirLieu(lieux_[1], rogner(lot->Localisation2));
  date_->setTexteOuVider(q(completerA(lot->Du, 10)));
  remarque_->setPlainText(lignesEcran(rogner(lot->Observation)));
  disposer();
}

Sejour PropAnimLots::sejourSaisi() const {
  return {lieux_[0]->currentText().toStdString(), lieux_[1]->currentText().toStdString(), date_->texte().toStdString(),
          {}, lignesFichier(remarque_->toPlainText())};
}

void PropAnimLots::EnregistrerLot() {
  if (!ui::datesAcceptees(dateRefusee_, std::array{date_})) return;
  const std::string nom = nom_->text().toStdString();
  if (!identifiantEnregistrable(nom)) {
    ui::bip();
    ui::refuser(nom_, ui::kMessageIntituleVide, ui::kTitreEnregistrement);
    return;
  }
  int cree = 0;
  const Resultat r = modeModification_ ? reecrireLot(lotChoisi_, sejourChoisi_, nom, sejourSaisi())
                                       : creerLot(nom, sejourSaisi(), creation_, cree);
  if (!r) {
    // The boxes and the mode stay for another try; a creation begun shows its number.
    ui::bip();
    ui::erreur(this, q(r.message), ui::kTitreEnregistrement);
    if (!modeModification_ && creation_.enPartie()) afficherNumero(creation_.lot);
    return;
  }
  ListerLots();
  ui::afficherTexteEntier(nom_, QString(), kLongueurNom);
  modeModification_ = false;
  lotChoisi_ = sejourChoisi_ = 0;
  nom_->setFocus(Qt::OtherFocusReason);
}

void PropAnimLots::OuvrirEditeurLieu(int index) {
  ui::OuvrirEditeurListe(index == 0 ? ui::kEditeurParcelles : ui::kEditeurBatiments);
}

}  // namespace korvel::references
