#include "FeuilleRendezVous.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextEdit>
#include <array>

#include "BoiteMasquee.h"
#include "Calendrier.h"
#include "Champs.h"
#include "Conversions.h"
#include "Fichiers.h"
#include "ListeEnBloc.h"
#include "Messages.h"
#include "AnnuaireFenetres.h"
#include "RetourFenetre.h"

namespace korvel::rendezvous {
namespace {

// Place and size in twips inside the parent.
void placerRdv(QWidget* w, int gauche, int haut, int largeur, int hauteur) {
  w->setGeometry(ui::twipsEnPixels(gauche), ui::twipsEnPixels(haut), ui::twipsEnPixels(largeur),
                 ui::twipsEnPixels(hauteur));
}

QColor couleur(std::uint32_t rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// The design of the sheet, in twips inside Frame1.
constexpr int kGaucheFeuille = 7050, kHautFeuille = 2325;
constexpr int kHautsEtiquettes[5] = {360, 840, 1320, 1800, 2280};
const QColor kFondEtiquettes(0, 130, 190);

// The sorted animals of each form and the sorted lots, as the sheets last read them, with the
// files they were read from: while those are as they were read (the rule of rows kept), a sheet
// filled again takes them unread.
struct ItemsGardes {
  ItemsTries tries;
  LecturesGardees lectures;

  template <class Lire>
  ItemsTries& lire(Lire&& lireItems) {
    if (!lectures.inchangees()) {
      lectures = LecturesGardees();
      tries.mettreAJour(enNotant(lectures, std::forward<Lire>(lireItems)));
    }
    return tries;
  }
};
ItemsGardes& animauxTries(FormeAnimal forme) {
  static ItemsGardes tries[2];
  return tries[forme == FormeAnimal::NumeroBande ? 0 : 1];
}
ItemsGardes& lotsTries() {
  static ItemsGardes tries;
  return tries;
}

// A list's items as the long lists hold them, in their order, without item data.
ui::TextesEnBloc textesEnBloc(const Items& items) {
  ui::TextesEnBloc textes;
  textes.reserver(items.taille(), items.octets().size());
  textes.ajouterBoutABout(items.octets(), items.fins());
  return textes;
}
ui::TextesEnBloc textesEnBloc(const std::vector<std::string>& items) {
  std::size_t octets = 0;
  for (const std::string& s : items) octets += s.size();
  ui::TextesEnBloc textes;
  textes.reserver(items.size(), octets);
  for (const std::string& s : items) textes.ajouter(s, std::nullopt);
  return textes;
}

}  // namespace

FeuilleRendezVous::FeuilleRendezVous(const Genre& genre, QWidget* parent) : ui::Feuille(parent), genre_(genre) {
  setObjectName(QString::fromUtf8(genre_.feuille));
  construire();
}

void FeuilleRendezVous::construire() {
  setWindowTitle(QString::fromUtf8(genre_.titre));
  setFixedSize(ui::twipsEnPixels(genre_.largeur), ui::twipsEnPixels(genre_.hauteur));
  QFont police = font();
  police.setPointSize(8);
  setFont(police);

  // Frame1 covers the whole sheet: its colour is the sheet's.
  cadre_ = new QFrame(this);
  cadre_->setObjectName(QStringLiteral("Frame1"));
  placerRdv(cadre_, 0, 0, std::max(5535, genre_.largeur), std::max(3735, genre_.hauteur));
  ui::colorerFond(cadre_, couleur(genre_.fond));

  const char* legendes[5] = {" Date", " Objet", " Animal ", " Lot", " Note"};
  QFont gras = police;
  gras.setBold(true);
  for (int k = 0; k < 5; ++k) {
    auto* l = new QLabel(QString::fromUtf8(legendes[k]), cadre_);
    l->setObjectName(ui::nomIndice("Label", k));
    placerRdv(l, 240, kHautsEtiquettes[k], 840, 255);
    l->setFont(gras);
    ui::colorer(l, kFondEtiquettes, Qt::white);
    if (k == 2) l->setAlignment(Qt::AlignCenter);
    etiquettes_[static_cast<std::size_t>(k)] = l;
  }

  date_ = new ui::BoiteMasquee(QString::fromLatin1(ui::kMasqueDate), cadre_);
  date_->setObjectName(QStringLiteral("MaskEdBoxDate_0"));
  placerRdv(date_, 1080, 360, 1095, 285);
  date_->setMinimumWidth(date_->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")));
  boutonDate_ = new QPushButton(QStringLiteral("..."), cadre_);
  boutonDate_->setObjectName(QStringLiteral("CommandDate_0"));
  boutonDate_->setToolTip(QStringLiteral("Calendrier"));
  placerRdv(boutonDate_, 2160, 360, 495, 375);

  const int hautsCombos[3] = {840, 1320, 1800};
  for (int k = 0; k < 3; ++k) {
    // The items are put in at once, already in their order, kept as one block of texts (the
    // animals and the lots of a full farm: 32,767 items each).
    QComboBox* c = ui::nouvelleListeLongue(cadre_);
    // Placed by hand, it keeps its design width (fitted to its items, it would take their width
    // whenever they change).
    c->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    c->setObjectName(ui::nomIndice("Combo1", k));
    placerRdv(c, 1080, hautsCombos[k], 3975, 315);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr);
    combos_[static_cast<std::size_t>(k)] = c;
  }

  plus_ = new QPushButton(QStringLiteral("+"), cadre_);
  plus_->setObjectName(QStringLiteral("CommandPlus_0"));
  placerRdv(plus_, 5160, 840, 255, 285);
  {
    QFont f = police;
    f.setBold(true);
    f.setPointSize(12);
    plus_->setFont(f);
  }

  note_ = new QTextEdit(cadre_);
  note_->setObjectName(QStringLiteral("RichTextBox1"));
  placerRdv(note_, 1080, 2280, 3735, 855);
  note_->setAcceptRichText(false);
  note_->setTabChangesFocus(true);

  enregistrer_ = new QPushButton(QStringLiteral("Enregistrer"), cadre_);
  enregistrer_->setObjectName(QStringLiteral("Command1"));
  placerRdv(enregistrer_, 4080, 3240, 1335, 375);

  // Enter on a button presses it.
  for (QPushButton* b : {boutonDate_, plus_, enregistrer_}) b->setAutoDefault(true);

  calendrier_ = new ui::FrameCalendrier(cadre_);
  calendrier_->placer(1320, 840, 4095, 2775);
  calendrier_->garderIndexPropre();
  calendrier_->lier(0, date_);
  calendrier_->brancher(boutonDate_, 0);
  calendrier_->boutonDateDuJour()->setAutoDefault(true);
  calendrier_->boutonX()->setAutoDefault(true);

  // Tab order, which also decides where Enter leaves the date box.
  QWidget* const x = calendrier_->boutonX();
  QWidget* const jour = calendrier_->boutonDateDuJour();
  QWidget* const mois = calendrier_->calendrier();
  std::vector<QWidget*> ordre;
  if (genre_.saisieDateDabord)
    ordre = {date_, boutonDate_, combos_[0], plus_, combos_[1], combos_[2], note_, enregistrer_, x, jour, mois};
  else
    ordre = {jour, x, mois, enregistrer_, combos_[2], combos_[1], plus_, combos_[0], boutonDate_, date_, note_};
  for (std::size_t i = 1; i < ordre.size(); ++i) QWidget::setTabOrder(ordre[i - 1], ordre[i]);

  // The date box: colours, Enter as Tab, Backspace empties it, the date check when it is left.
  // Whether the date is refused is noted first, for the click that takes the focus away.
  ui::ReglesChamp* regles = ui::equiper(date_);
  regles->surSortie([this] { dateRefusee_ = ui::echecsControleDate(date_->texte()) > 0; });
  ui::installerChampDate(date_);
  regles->surEntree([this] { dateRefusee_ = false; });

  // The lists are read again when the sheet comes back from another window of the program, not
  // when a message box or a drop-down list closes over it.
  retour_ = new ui::RetourFenetre(this);

  connect(plus_, &QPushButton::clicked, this, [this] { ui::OuvrirFenetre(QString::fromUtf8(genre_.editeur)); });
  connect(enregistrer_, &QPushButton::clicked, this, &FeuilleRendezVous::Enregistrer);
}

void FeuilleRendezVous::chargement() {
  MettreAuPremierPlan(kGaucheFeuille, kHautFeuille, genre_.largeur, genre_.hauteur);
  ui::InitialiserSaisieDatee(calendrier_, date_);
  if (genre_.saisieDateDabord)
    date_->setFocus(Qt::OtherFocusReason);
  else
    enregistrer_->setFocus(Qt::OtherFocusReason);
}

bool FeuilleRendezVous::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate && retour_->activation()) RemplirListesAgenda();
  return ui::Feuille::event(e);
}

void FeuilleRendezVous::remplir(int index, std::optional<ui::TextesEnBloc> items) {
  QComboBox* c = combos_[static_cast<std::size_t>(index)];
  const QSignalBlocker bloque(c);
  if (items) static_cast<ui::ModeleTextesEnBloc*>(c->model())->remplacer(std::move(*items));
  c->setCurrentIndex(-1);
  c->setEditText(QString());
}

void FeuilleRendezVous::RemplirListesAgenda() {
  remplir(0, textesEnBloc(objets(genre_)));
  if (combos_[0]->count() > 0) {
    const QSignalBlocker bloque(combos_[0]);
    combos_[0]->setCurrentIndex(0);
  }
  // The animals and the lots are read again at each filling; sorted again when they changed since
  // any sheet last read them (the sorts are the program's, kept while the sheets come and go).
  const ItemsTries& animaux = animauxTries(genre_.forme).lire([this] { return animauxLus(genre_.forme); });
  remplir(1, animaux.version() != versions_[0] ? std::optional(textesEnBloc(animaux.tries())) : std::nullopt);
  versions_[0] = animaux.version();
  const ItemsTries& lots = lotsTries().lire(lotsLus);
  remplir(2, lots.version() != versions_[1] ? std::optional(textesEnBloc(lots.tries())) : std::nullopt);
  versions_[1] = lots.version();
}

Saisie FeuilleRendezVous::lireSaisie() const {
  Saisie s;
  s.date = date_->texte().toStdString();
  s.objet = combos_[0]->currentText().toStdString();
  s.animal = combos_[1]->currentText().toStdString();
  s.lot = combos_[2]->currentText().toStdString();
  s.note = lignesFichier(note_->toPlainText());
  return s;
}

void FeuilleRendezVous::Enregistrer() {
  if (!ui::datesAcceptees(dateRefusee_, std::array{date_})) return;
  int numero = 0;
  if (const Resultat r = enregistrer(lireSaisie(), genre_, numero); !r) {
    ui::erreur(this, q(r.message));
    return;
  }
  ui::decharger(QString::fromUtf8(genre_.feuille));
}

}  // namespace korvel::rendezvous
