/*
 * Shows registers of places over a period in a grid window and prints them. The base window builds
 * the menu, frame and grid from a design; at loading it has the derived class fill the grid
 * through construire, then widens itself to the resulting columns. RegistreOccupation takes its
 * period from the date boxes of the lots window, obtains the register for that period and shows it
 * through a row source that makes texts on demand. Columns are set before rows, and the register
 * is held by shared pointers for as long as the grid or another holder uses it.
 */
#include "FenetreRegistresImprimes.h"

#include <QGroupBox>
#include <QMenuBar>
#include <QScrollBar>
#include <algorithm>
#include <QVBoxLayout>

#include "BoiteMasquee.h"
#include "Dates.h"
#include "Grille.h"
#include "GrillesMouvements.h"
#include "LignesEnregistrements.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"
#include "RegistresMouvements.h"
#include "NomsFenetres.h"

namespace korvel::mouvements {

// Each bound falls back to the empty date on its own: when the lots window is not open both stay
// empty, and when one box is not found only that bound does.
PeriodeLots periodeDesLots() {
  PeriodeLots p{QString::fromLatin1(kDateVide), QString::fromLatin1(kDateVide)};
  QWidget* lots = ui::fenetre(ui::noms::kMouvements);
  if (!lots) return p;
  if (auto* b = lots->findChild<ui::BoiteMasquee*>(QStringLiteral("MaskEdBoxDate_0"))) p.debut = b->texte();
  if (auto* b = lots->findChild<ui::BoiteMasquee*>(QStringLiteral("MaskEdBoxDate_1"))) p.fin = b->texte();
  return p;
}

// Starts from the history options and overrides only the fields below, so a change in
// optionsHistorique reaches these registers for the remaining ones.
ui::OptionsImpression optionsRegistrePeriode(int finRegles, int largeurGrille, std::vector<int> largeurs) {
  ui::OptionsImpression o = ui::optionsHistorique(finRegles, largeurGrille);
  o.police.clear();
  o.blancSiPlace = false;
  o.imprimerColonne0 = false;
  o.largeurs = std::move(largeurs);
  o.blancPourTexteBlanc = true;
  return o;
}

FenetreRegistresImprimes::FenetreRegistresImprimes(const Dessin& dessin, QWidget* parent) : ui::Feuille(parent), dessin_(dessin) {
  setObjectName(QString::fromUtf8(dessin.nom));
  setWindowTitle(QString::fromUtf8(dessin.titre));
  ui::sansReduireNiAgrandir(this);
  auto* racine = new QVBoxLayout(this);
  racine->setContentsMargins(0, 0, 0, 0);
  racine->setSpacing(0);

  auto* barre = new QMenuBar(this);
  barre->setObjectName(QStringLiteral("MenuBar"));
  QAction* imprimer = barre->addAction(QStringLiteral("Impression"));
  imprimer->setObjectName(QStringLiteral("MenuImpr"));
  connect(imprimer, &QAction::triggered, this, [this] { Imprimer(); });
  racine->setMenuBar(barre);

  cadre_ = new QGroupBox(this);
  cadre_->setObjectName(QStringLiteral("Frame1"));
  ui::colorerFond(cadre_, dessin.fond);
  auto* l = new QVBoxLayout(cadre_);
  l->setContentsMargins(ui::twipsEnPixels(120), ui::twipsEnPixels(dessin.grilleHaut), ui::twipsEnPixels(120),
                        ui::twipsEnPixels(120));
  grille_ = new ui::Grille(cadre_);
  grille_->setObjectName(QStringLiteral("Grid1"));
  grille_->setFont(font());
  // The minimum is half the designed size, which lets the window be made smaller than its design.
  grille_->setMinimumSize(ui::twipsEnPixels(dessin.grilleLargeur) / 2, ui::twipsEnPixels(dessin.grilleHauteur) / 2);
  l->addWidget(grille_);
  racine->addWidget(cadre_);
}

// The order matters: elargir reads the window's position and width, set by the first call, and the
// column widths, set by construire.
void FenetreRegistresImprimes::chargement() {
  MettreAuPremierPlan(dessin_.gauche, dessin_.haut, dessin_.largeur, dessin_.hauteur);
  setWindowTitle(QString::fromUtf8(dessin_.titre) + partage::SuffixeTitre);
  construire();
  elargir();
}

// A null source makes the grid let go of its rows; they are destroyed once no other shared pointer
// holds them. The pointer's type is spelled out because a bare nullptr would not tell which kind
// of source is meant.
void FenetreRegistresImprimes::dechargement() { grille_->remplir(std::shared_ptr<const ui::SourceLignes>()); }

void FenetreRegistresImprimes::elargir() {
  // The window widens, as far as a screen of 1280 pixels allows, until every column shows.
  int colonnes = 0;
  // The columns as shown: the designed widths, widened by the grid to their titles and texts.
  for (int c = 0; c < grille_->colonnes(); ++c) colonnes += grille_->columnWidth(c);
  const int autour = ui::twipsEnPixels(dessin_.largeur - dessin_.grilleLargeur);
  // The scroll bar's width is counted whether or not the bar shows, so that its appearance does
  // not hide part of the last column.
  const int besoin = colonnes + 2 * grille_->frameWidth() + grille_->verticalScrollBar()->sizeHint().width() + autour;
  // A few pixels are left to the window's frame, which the desktop adds around it.
  const int place = std::max(width(), kLargeurEcran - x() - 8);
  // The window only grows here. With its left edge at 80, the limit is 1280 - 80 - 8 = 1192
  // pixels; a window already wider than the limit keeps its width, since the limit is never below
  // the current one.
  if (besoin > width()) resize(std::min(besoin, place), height());
}

// `largeurs` must hold at least one entry per title, as it is indexed without a test; `exemples`
// may be shorter, and a column without examples is sized from its title and designed width.
void FenetreRegistresImprimes::poserColonnes(const std::vector<QString>& titres, const std::vector<int>& largeurs,
                                    const std::vector<QStringList>& exemples) {
  ui::Grille& g = *grille_;
  const ui::SansRedessin bloc(g);
  g.setColonnes(static_cast<int>(titres.size()));
  for (int c = 0; c < g.colonnes(); ++c) {
    const auto i = static_cast<std::size_t>(c);
    g.setTexte(0, c, titres[i]);
    g.setAlignementTitre(c, Qt::AlignCenter);
    g.setLargeurColonne(c, largeurAuMoins(g, titres[i], largeurs[i], i < exemples.size() ? exemples[i] : QStringList{}));
  }
}

// One static pool serves all the windows: a rows object is cleared with recommencer(nullptr) for
// its next use, and a new one starts on a null source too.
std::shared_ptr<ui::LignesEnregistrements> FenetreRegistresImprimes::lignesRecyclees() {
  // (The instance lives as long as the program, so that rows let go after the other statics still
  // find it.)
  static auto* recyclage = new Recyclage<ui::LignesEnregistrements>(
      [](ui::LignesEnregistrements& l) { l.recommencer(nullptr); }, [] { return new ui::LignesEnregistrements(nullptr); });
  return recyclage->prendre();
}

namespace {

// The grid's rows of a register of places, from its kept bytes: a row's texts are made when the
// grid shows or reads it (the last row's kept), and the widest text of each column is found by the
// register's own measure of every row from its bytes, for the characters' widths the grid asks
// with (kept until it asks with others).
class LignesLieux final : public ui::SourceLignes {
 public:
  // `textes_` is sized from the member r_, not from the parameter, which has been moved from by
  // then. This relies on r_ being declared before textes_.
  explicit LignesLieux(std::shared_ptr<const RegistreLieux> r)
      : r_(std::move(r)), textes_(static_cast<std::size_t>(std::max(0, r_->colonnes))) {}

  int lignes() const override { return r_->lignes(); }
  void ecrireLigne(int i, QString* cellules, int colonnes) const override {
    // A row out of range leaves the caller's cells untouched, as do columns beyond those of the
    // register.
    if (i < 0 || i >= lignes()) return;
    const std::vector<std::string>& t = textes(i);
    const int n = std::min(colonnes, static_cast<int>(t.size()));
    for (int c = 0; c < n; ++c) cellules[c] = QString::fromUtf8(t[static_cast<std::size_t>(c)]);
  }
  QString cellule(int i, int colonne) const override {
    if (i < 0 || i >= lignes() || colonne < 0 || colonne >= r_->colonnes) return {};
    return QString::fromUtf8(textes(i)[static_cast<std::size_t>(colonne)]);
  }
  QStringList textesLesPlusLargesEnPixels(int colonne, const std::function<qreal(char16_t)>& avance) const override {
    if (colonne < 0 || colonne >= r_->colonnes || r_->codes.empty()) return {};
    // Measuring goes through the whole register, so one pass serves all the columns and is
    // repeated only when the character widths differ.
    if (!plusLarges_ || !ui::memesAvances(avances_, avance)) {
      const ui::MesureTextes m = ui::mesureTextes(avance);
      const std::vector<int> rangees = r_->lignesLesPlusLarges(m);
      // Taken after the measuring, because the widths to compare next time are those of the
      // characters met in the texts.
      avances_ = ui::avancesConnues(m);
      plusLarges_ = std::make_unique<std::vector<std::string>>(rangees.size());
      std::vector<std::string> t(rangees.size());
      for (std::size_t c = 0; c < rangees.size(); ++c) {
        if (rangees[c] < 0) continue;
        // Writes a whole row, of which only column c is kept. With codes {4, 9, 12} and widest
        // rows {2, 0}, column 0 takes its text from code 12 and column 1 from code 4; a negative
        // row leaves the column's text empty.
        r_->ecrire(r_->codes[static_cast<std::size_t>(rangees[c])], t.data());
        (*plusLarges_)[c] = t[c];
      }
    }
    const std::string& t = (*plusLarges_)[static_cast<std::size_t>(colonne)];
    return t.empty() ? QStringList() : QStringList{QString::fromUtf8(t)};
  }
  // The row's code (RegistreLieux::codes), as the register's rows number them.
  int numeroEnregistrement(int i) const override { return r_->codes[static_cast<std::size_t>(i)]; }
  int numeroDeRang(int i, int rang) const override { return rang == 0 ? numeroEnregistrement(i) : 0; }

 private:
  // The reference is to a single buffer that the next call for another row overwrites, so callers
  // convert the texts at once. Reading one row cell by cell writes it only once.
  const std::vector<std::string>& textes(int i) const {
    if (i != ligneEnCache_) {
      r_->ecrire(r_->codes[static_cast<std::size_t>(i)], textes_.data());
      ligneEnCache_ = i;
    }
    return textes_;
  }

  std::shared_ptr<const RegistreLieux> r_;
  mutable std::vector<std::string> textes_;
  // No row has the number -1, so the first reading always fills the buffer.
  mutable int ligneEnCache_ = -1;
  // The widest text of each column, for the widths `avances_` of the characters its texts held.
  mutable std::unique_ptr<std::vector<std::string>> plusLarges_;
  mutable ui::MesureTextes avances_;
};

}  // namespace

std::shared_ptr<LieuxMontres> FenetreRegistresImprimes::lignesDesLieux(std::shared_ptr<const RegistreLieux> r) {
  // The register is copied into the row source here and moved only on the next line; the reverse
  // order would give the source a null pointer.
  auto lignes = std::make_shared<const LignesLieux>(r);
  return std::make_shared<LieuxMontres>(LieuxMontres{std::move(r), std::move(lignes)});
}

void FenetreRegistresImprimes::remplirLieux(const LieuxMontres& lieux) {
  ui::Grille& g = *grille_;
  const RegistreLieux& r = *lieux.registre;
  const int lignes = r.lignes();
  const ui::SansRedessin bloc(g);
  g.remplir(lieux.lignes);
  // An empty register still shows the title row and one blank row.
  if (lignes == 0) g.setLignes(2);
  // Shading comes after the rows are in place. Grid row 0 holds the titles, so register row 0 is
  // grid row 1.
  for (int i = 0; i < lignes; ++i)
    if (r.lieu(i)) g.modele().setFondLigne(i + 1, ui::kJauneOmbrage);
}

RegistreOccupation::RegistreOccupation(const Dessin& dessin, Occupation occupation, QWidget* parent)
    : FenetreRegistresImprimes(dessin, parent), occupation_(std::move(occupation)) {}

void RegistreOccupation::construire() {
  const PeriodeLots periode = periodeDesLots();
  poserColonnes(occupation_.titres, occupation_.largeurs, occupation_.exemples);
  const std::string cleDebut = cleDate(periode.debut.toStdString()), cleFin = cleDate(periode.fin.toStdString());
  // The two keys joined by a line break identify the period, so that different pairs of dates
  // cannot run together into the same key. The reading function captures local variables by
  // reference and must therefore run within this call.
  const std::shared_ptr<LieuxMontres> lieux = occupation_.gardee->obtenir(
      cleDebut + '\n' + cleFin, [&] { return lignesDesLieux(occupation_.lire(cleDebut, cleFin)); });
  remplirLieux(*lieux);
}

void RegistreOccupation::Imprimer() {
  const PeriodeLots periode = periodeDesLots();
  // The last column, hidden, takes no room.
  std::vector<int> largeurs = occupation_.largeurs;
  // Works on a copy: shortening occupation_.largeurs itself would leave poserColonnes one width
  // short at the next loading.
  largeurs.pop_back();
  ui::OptionsImpression o = optionsRegistrePeriode(occupation_.finRegles, dessin().grilleLargeur, std::move(largeurs));
  o.colonneCadreeADroite = 3;
  ui::ImprimerHistorique(*grille(), ui::titrePeriode(occupation_.titreImpression, periode.debut, periode.fin), o, this);
}

}  // namespace korvel::mouvements
