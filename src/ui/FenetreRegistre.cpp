/*
 * Builds the band, grids and menus of a register window and keeps the rows its first grid shows,
 * for the derived windows to assemble. construireCentre has to run first, because labels, buttons,
 * grids and search panels are created on centre_ and grids are added to racine_. The grid and menu
 * builders only return what they make, so the window sets grille1_ itself before it fills, sorts
 * or prints. Rows then go through remplirEnMesurant and montrerLignes into lignes_, which
 * trierLignes reorders. The herd filter lives in partage::FiltreTroupeau, shared between windows.
 */
#include "FenetreRegistre.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "BoiteMasquee.h"
#include "Champs.h"
#include "Conversions.h"
#include "Grille.h"
#include "Horloge.h"
#include "LignesEnregistrements.h"
#include "Messages.h"
#include "PanneauxRecherche.h"
#include "Partage.h"
#include "TriGrille.h"

namespace korvel::ui {

FenetreRegistre::FenetreRegistre(QWidget* parent, const QString& nom, const QString& titre, const QStringList& filles)
    : FenetreModule(parent) {
  setObjectName(nom);
  setWindowTitle(titre);
  setFenetresFilles(filles);
}

void FenetreRegistre::dechargement() {
  FenetreModule::dechargement();
  MasquerCadresRecherche();
}

void FenetreRegistre::MasquerCadresRecherche() {
  // Null until ajouterPanneaux has run, so a window without search panels can still unload.
  if (panneaux_) panneaux_->MasquerCadresRecherche();
}

void FenetreRegistre::activee(bool retour) {
  actualiserMenus();
  if (retour) relireRegistre();
}

// --- The band ----------------------------------------------------------------------------------------------

QVBoxLayout* FenetreRegistre::construireCentre(const QMargins& marges, int espacement, std::optional<QColor> fond,
                                               const QString& nom) {
  centre_ = new QWidget(this);
  if (!nom.isEmpty()) centre_->setObjectName(nom);
  if (fond) colorerFond(centre_, *fond);
  // The main window takes ownership of centre_ here. Call this method once: a second central
  // widget would replace the first, along with the labels, grids and panels built on it.
  setCentralWidget(centre_);
  racine_ = new QVBoxLayout(centre_);
  racine_->setContentsMargins(marges);
  // A negative spacing leaves the style's default in place, while 0 really sets the rows edge to
  // edge.
  if (espacement >= 0) racine_->setSpacing(espacement);
  return racine_;
}

QLabel* FenetreRegistre::etiquette(const char* nom, const QString& texte, int largeurTwips, const QColor& fond) {
  auto* l = new QLabel(texte, centre_);
  l->setObjectName(QString::fromUtf8(nom));
  if (fond.isValid()) colorer(l, fond);
  // With a width of 0 no minimum is set and the layout decides. Otherwise the design width is only
  // a floor, so a longer caption widens the label instead of being cut.
  if (largeurTwips > 0)
    l->setMinimumWidth(std::max({twipsEnPixels(largeurTwips), largeurLegende(l, texte), l->sizeHint().width()}));
  return l;
}

QPushButton* FenetreRegistre::bouton(const char* nom, const QString& texte, int largeurTwips) {
  auto* b = new QPushButton(texte, centre_);
  // Names are decoded as UTF-8 because some carry accents, such as CommandDétails.
  b->setObjectName(QString::fromUtf8(nom));
  b->setMinimumWidth(std::max(twipsEnPixels(largeurTwips), b->sizeHint().width()));
  return b;
}

BoiteMasquee* FenetreRegistre::boiteDateBande(const QString& nom) {
  auto* b = new BoiteMasquee(QString::fromLatin1(kMasqueDate), centre_);
  b->setObjectName(nom);
  // The sample text has five digits in the year's place, one more than a full date needs, and 8
  // pixels are added, so a date still fits when the font is wider than the design width of 1095
  // twips allows for.
  b->setMinimumWidth(std::max(twipsEnPixels(1095), b->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 8));
  return b;
}

QWidget* FenetreRegistre::cadreTroupeau(const std::array<const char*, 3>& legendes, int largeurTwips,
                                        const QColor& fond, std::function<void()> apresOption,
                                        std::function<void()> apresSortis) {
  auto* cadre = new QWidget(centre_);
  cadre->setObjectName(QStringLiteral("Frame1"));
  if (fond.isValid()) colorer(cadre, fond);
  auto* ligne = new QHBoxLayout(cadre);
  ligne->setContentsMargins(0, 0, 0, 0);
  ajouterOptionsTroupeau(cadre, ligne, legendes, fond);
  // Exists for certain, since three captions are always passed. Checking it from code emits no
  // click signal, so the default does not overwrite the remembered filter.
  option1_[0]->setChecked(true);
  sortis_ = new QCheckBox(QStringLiteral("Sortis"), cadre);
  sortis_->setObjectName(QStringLiteral("Check1"));
  if (fond.isValid()) colorer(sortis_, fond);
  ligne->addWidget(sortis_);
  // Measured after the options and the box are in the row, so that the size hint counts them all.
  if (largeurTwips > 0) cadre->setMinimumWidth(std::max(twipsEnPixels(largeurTwips), cadre->sizeHint().width()));
  suivreFiltreTroupeau(std::move(apresOption), std::move(apresSortis));
  return cadre;
}

void FenetreRegistre::ajouterOptionsTroupeau(QWidget* parent, QBoxLayout* ligne, std::span<const char* const> legendes,
                                             const QColor& fond) {
  options_ = new QButtonGroup(this);
  // Stops at the shorter of the captions and the four slots: three captions leave option1_[3]
  // null, and a fifth would be ignored.
  for (std::size_t i = 0; i < legendes.size() && i < option1_.size(); ++i) {
    auto* o = new QRadioButton(QString::fromUtf8(legendes[i]), parent);
    o->setObjectName(QStringLiteral("Option1_%1").arg(i));
    if (fond.isValid()) colorer(o, fond);
    // The id is the option's index, which is the very value suivreFiltreTroupeau stores and
    // reprendreFiltreTroupeau uses to find the button again.
    options_->addButton(o, static_cast<int>(i));
    ligne->addWidget(o);
    option1_[i] = o;
  }
}

// Both options_ and sortis_ must exist before this call. A window that uses ajouterOptionsTroupeau
// directly has to create its own sortis_ first.
void FenetreRegistre::suivreFiltreTroupeau(std::function<void()> apresOption, std::function<void()> apresSortis) {
  connect(options_, &QButtonGroup::idClicked, this, [apres = std::move(apresOption)](int i) {
    // Stored before the callback runs, so a callback that reads the shared filter sees the new
    // choice.
    partage::FiltreTroupeau[0] = i;
    if (apres) apres();
  });
  connect(sortis_, &QCheckBox::clicked, this, [apres = std::move(apresSortis)](bool coche) {
    partage::FiltreTroupeau[1] = coche ? 1 : 0;
    if (apres) apres();
  });
}

void FenetreRegistre::reprendreFiltreTroupeau() {
  const int option = partage::FiltreTroupeau[0];
  // The remembered option may come from a window with more options. For example, 3 is within the
  // array, but with three captions option1_[3] is null, so the current check stays and the shared
  // value is left as it was.
  if (option >= 0 && option < static_cast<int>(option1_.size()) && option1_[static_cast<std::size_t>(option)])
    option1_[static_cast<std::size_t>(option)]->setChecked(true);
  if (sortis_) sortis_->setChecked(partage::FiltreTroupeau[1] != 0);
}

QLabel* FenetreRegistre::ajouterTemoinColonnes(QBoxLayout* ligne, QSize taille) {
  label0_ = new QLabel(centre_);
  label0_->setObjectName(QStringLiteral("Label0"));
  label0_->setFixedSize(taille);
  // The colour is set through the palette's Window role, which a label paints only when it fills
  // its own background.
  label0_->setAutoFillBackground(true);
  ligne->addWidget(label0_);
  return label0_;
}

void FenetreRegistre::colorerLabel0(bool rouge) {
  // Kept beside the colour so that signaleColonnesMasquees() can answer without reading the
  // palette. label0_ must already exist.
  signaleColonnesMasquees_ = rouge;
  QPalette p = label0_->palette();
  p.setColor(QPalette::Window, rouge ? kRougeClair : kVertClair);
  label0_->setPalette(p);
}

QPushButton* FenetreRegistre::ajouterDetails(QBoxLayout* ligne, std::function<void()> details) {
  ajouterTemoinColonnes(ligne, QSize(twipsEnPixels(210), twipsEnPixels(330)));
  // Has to follow ajouterTemoinColonnes, which creates the label coloured here.
  colorerLabel0(false);
  QPushButton* b = bouton("CommandDétails", QStringLiteral("Détails"), 975);
  ligne->addWidget(b);
  connect(b, &QPushButton::clicked, this, std::move(details));
  return b;
}

QHBoxLayout* FenetreRegistre::ligneBande(int espacement) {
  // Created without a parent: the caller must add it to another layout, which then owns it.
  auto* ligne = new QHBoxLayout;
  ligne->setContentsMargins(0, 0, 0, 0);
  ligne->setSpacing(espacement);
  return ligne;
}

// --- The menus --------------------------------------------------------------------------------------------

void FenetreRegistre::ajouterEntreesRegistre(const std::vector<EntreeMenu>& avant) {
  std::vector<EntreeMenu> entrees = avant;
  // The empty target keeps the item enabled whatever windows are built.
  entrees.push_back({QStringLiteral("MenuImpression"), QStringLiteral("Impression"), {}, [this] { Imprimer(); }});
  entrees.push_back(entreeCalculatrice());
  entrees.push_back(entreeAide());
  ajouterEntrees(entrees);
}

QMenu* FenetreRegistre::ajouterMenuRegistre(std::vector<EntreeMenu> avant, const std::function<void(bool)>& trier,
                                            std::function<void()> rechercher, std::function<void()> ensemble,
                                            bool separateursNommes) {
  const auto separateur = [separateursNommes](int i) {
    return separateurMenu(separateursNommes ? QStringLiteral("MenuFlotSepar%1").arg(i) : QString());
  };
  std::vector<EntreeMenu> entrees = std::move(avant);
  entrees.push_back(separateur(0));
  entrees.push_back(entreeTri(QStringLiteral("MenuFlotTriPlus"), true, trier));
  entrees.push_back(entreeTri(QStringLiteral("MenuFlotTriMoins"), false, trier));
  entrees.push_back(separateur(1));
  entrees.push_back({QStringLiteral("MenuFlotRecherche"), QStringLiteral("Recherche"), {}, std::move(rechercher)});
  entrees.push_back(separateur(2));
  entrees.push_back(
      {QStringLiteral("MenuFlotEnsemble"), QStringLiteral("Ensemble du Troupeau"), {}, std::move(ensemble)});
  // The menu is only returned; menuFlot_ is left for the window to set.
  return ajouterMenuFlottant(QStringLiteral("MenuFlottant"), QStringLiteral("MenuFlot"), entrees);
}

// --- Erasing -----------------------------------------------------------------------------------------------

bool FenetreRegistre::confirmerEffacement(const QString& titre,
                                          const std::function<std::optional<Resultat>()>& effacer) {
  bip();
  if (!confirmer(this, QStringLiteral("CONFIRMATION DE LA SUPPRESSION ?"), titre, Icone::Exclamation)) return false;
  // Three outcomes: no value returns false silently, a failed result shows its message and returns
  // false, and a successful one returns true.
  const std::optional<Resultat> r = effacer();
  if (!r) return false;
  if (!*r) {
    erreur(this, q(r->message));
    return false;
  }
  return true;
}

// --- The grids ---------------------------------------------------------------------------------------------

Grille* FenetreRegistre::ajouterGrille(const QString& nom, int colonnes, int etirement, bool numero) {
  auto* g = new Grille(centre_);
  g->setObjectName(nom);
  g->setColonnes(colonnes);
  if (numero) g->setColonneNumero(0);
  racine_->addWidget(g, etirement);
  return g;
}

// --- Loading -----------------------------------------------------------------------------------------------

void FenetreRegistre::commencerChargement(const QString& titre, const QString& titreHorloge) {
  setWindowTitle(titre + partage::SuffixeTitre);
  // Computed before the clock is created, since the clock receives it.
  nomJour_ = nomJourDe(partage::DateDuJour);
  horloge_ = new HorlogeTitre(this, titreHorloge, nomJour_);
  colonneChoisie_ = 0;
}

// --- Searches ----------------------------------------------------------------------------------------------

PanneauxRecherche* FenetreRegistre::ajouterPanneaux(std::function<void(int)> chercher) {
  panneaux_ = new PanneauxRecherche(centre_);
  // The base class has its own private pointer of the same name, hidden by this one. Both must be
  // set, or panneaux() would go on returning the base's old value.
  setPanneaux(panneaux_);
  connect(panneaux_, &PanneauxRecherche::chercher, this, std::move(chercher));
  return panneaux_;
}

// --- Rows shown, sorted, printed ------------------------------------------------------------------------------

void FenetreRegistre::remplirEnMesurant(LignesEnregistrements& lignes, const std::function<void()>& remplir,
                                        const std::vector<int>& aMesurer, const ColonnesRegistre* montrees) {
  if (!lignes_) {
    // The columns of width 0 are hidden: measured once shown.
    std::vector<char> colonnes;
    // Widths 0, 900 and 1200 give the flags 0, 1, 1. Without a table the list stays empty.
    if (montrees)
      for (const ColonneRegistre& c : *montrees) colonnes.push_back(c.largeur != 0 ? 1 : 0);
    // Must precede remplir, because widths are measured while rows are being added.
    lignes.mesurerEnAjoutant(grille1_->avanceCaracteres(), colonnes);
  }
  remplir();
  // lignes_ still holds the previous rows here, so montrerLignes must be called after this method,
  // not before it.
  if (lignes_) lignes.reprendreLargeurs(*lignes_, aMesurer);
}

void FenetreRegistre::montrerLignes(std::shared_ptr<LignesEnregistrements> lignes) {
  SansRedessin bloc(*grille1_);
  // Read before the move below, which leaves `lignes` null.
  const bool vide = lignes->lignes() == 0;
  lignes_ = std::move(lignes);
  grille1_->remplir(std::shared_ptr<const SourceLignes>(lignes_));
  if (vide) grille1_->setLignes(2);
  grille1_->ombrerAlternance(1);
}

std::shared_ptr<LignesEnregistrements> FenetreRegistre::lignesMontrees(
    const std::function<std::shared_ptr<LignesEnregistrements>(const std::vector<int>&)>& relire) {
  // Compares the objects, not their contents: once the grid has another source, the rows are read
  // again from the record numbers it shows.
  if (lignes_ && grille1_->modele().source() == lignes_.get()) return lignes_;
  return relire(numerosDesLignes(*grille1_));
}

void FenetreRegistre::trierLignes(
    const std::function<std::shared_ptr<LignesEnregistrements>(const std::vector<int>&)>& relire,
    std::function<std::optional<std::string>(const char*, const int*)> cle, bool croissant,
    const ColonnesRegistre& colonnes) {
  std::shared_ptr<LignesEnregistrements> lignes = lignesMontrees(relire);
  // Sorts in place, possibly the very object the grid is showing, so the grid has to be shown the
  // result afterwards. `relire` must not return null.
  lignes->trier(std::move(cle), croissant);
  // Keeps a share before the pointer is moved away, so that the next sort or fill starts from
  // these rows.
  lignes_ = lignes;
  afficherTri(*grille1_, std::move(lignes), titresColonnes(colonnes));
}

void FenetreRegistre::setImpression(const std::vector<ColonneImprimee>& colonnes, const QString& titre,
                                    int largeurGrille, int finRegles, bool blancSiPlace) {
  // Only the address is kept, so the table must outlive the window's last print; a temporary
  // vector must not be passed. The title and the options are copied.
  imprimees_ = &colonnes;
  titreImpression_ = titre;
  optionsImpression_.largeurGrille = largeurGrille;
  optionsImpression_.finRegles = finRegles;
  optionsImpression_.blancSiPlace = blancSiPlace;
}

bool FenetreRegistre::Imprimer() {
  // Straight from Grid1, through the printed columns of the register's table.
  if (!imprimees_) return false;
  return imprimerColonnes(*grille1_, *imprimees_, titreImpression_, optionsImpression_);
}

std::unique_ptr<VueImprimee> FenetreRegistre::grilleImpression() const {
  // Before setImpression the view is made with an empty list of columns, whereas Imprimer returns
  // false.
  return std::make_unique<VueImprimee>(*grille1_, imprimees_ ? *imprimees_ : std::vector<ColonneImprimee>{});
}

}  // namespace korvel::ui
