#pragma once
// The base of the module windows that show a register (the animals, the reproduction events, the
// health interventions, the milk controls, the weighings, the lots): what they hold and do alike,
// once.
//  - The band: the central widget in the window's colour, its column of rows, the coloured labels
//    and the buttons at their design widths, the date boxes of a period, the herd options
//    ("Ensemble" and the two others, "Sortis") remembered for the next windows, and Label0, green
//    while every column shows and red while the settings hide some ("Détails").
//  - The register grid (Grid1) and the grid of the animals chosen for the next entry (Grid2).
//  - The register's state: the column double-clicked last, the records the next search examines
//    (EnsembleRecherche), the rows the grid was filled with last (which a sort reorders while the
//    grid shows them untouched), the pop-up menu of Grid1, the caption clock with the day's name.
//  - The routines: the start of the loading (caption, day, clock), the unloading with the search
//    panels hidden, the rows shown, sorted and printed from the register's table of columns.
// Each window keeps what is its own: its columns' table and row rule, its searches, its commands.
#include <QColor>
#include <QMargins>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ColonneRegistre.h"
#include "EnsembleRecherche.h"
#include "FenetreModule.h"
#include "Resultat.h"

class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QHBoxLayout;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace korvel::ui {

class BoiteMasquee;
class FrameCalendrier;
class Grille;
class HorlogeTitre;
class LignesEnregistrements;
class PanneauxRecherche;

class FenetreRegistre : public FenetreModule {
  Q_OBJECT
 public:
  Grille* grille1() const { return grille1_; }
  Grille* grille2() const { return grille2_; }
  QMenu* menuFlot() const { return menuFlot_; }
  int colonneChoisie() const { return colonneChoisie_; }
  bool signaleColonnesMasquees() const { return signaleColonnesMasquees_; }
  const QString& nomJour() const { return nomJour_; }
  // The records the next search examines.
  const std::vector<int>& ensemble() const { return ensemble_.numeros(); }

  // "Impression": the printed register of the rows Grid1 shows, in their order.
  bool Imprimer();
  // The print of the register as it would print now: the headings and cut texts of the printed
  // columns, made from Grid1 when asked.
  std::unique_ptr<VueImprimee> grilleImpression() const;

  // The unloading: the child windows unloaded, the search panels hidden.
  void dechargement() override;
  void MasquerCadresRecherche();

 protected:
  FenetreRegistre(QWidget* parent, const QString& nom, const QString& titre, const QStringList& filles);

  // Each activation: the menus brought up to date, then, back to the front from another window of
  // the program, the register read again (relireRegistre).
  void activee(bool retour) override;
  // What a return to the front from another window reads again; by default nothing.
  virtual void relireRegistre() {}

  // --- The band ----------------------------------------------------------------------------------------
  // The central widget ("Centre" when named), filled with `fond` when given, and its column of rows.
  QVBoxLayout* construireCentre(const QMargins& marges, int espacement, std::optional<QColor> fond,
                                const QString& nom = QStringLiteral("Centre"));
  QWidget* centre() const { return centre_; }
  QVBoxLayout* racine() const { return racine_; }
  // A label of the band, filled with `fond` unless it is invalid, at least `largeurTwips` wide and
  // as wide as its text needs.
  QLabel* etiquette(const char* nom, const QString& texte, int largeurTwips = 0, const QColor& fond = {});
  // A button at least `largeurTwips` wide and as wide as its caption needs.
  QPushButton* bouton(const char* nom, const QString& texte, int largeurTwips);
  // A date box as wide as a date with its mask needs.
  BoiteMasquee* boiteDateBande(const QString& nom);
  // The herd options (Frame1): three options captioned `legendes`, the first checked, and "Sortis"
  // (Check1), in the band's colour when `fond` is valid, at least `largeurTwips` wide. A click is
  // remembered for the next windows (FiltreTroupeau) and then calls `apresOption` / `apresSortis`
  // when given.
  QWidget* cadreTroupeau(const std::array<const char*, 3>& legendes, int largeurTwips, const QColor& fond = {},
                         std::function<void()> apresOption = {}, std::function<void()> apresSortis = {});
  // The herd options captioned `legendes` (Option1_0, Option1_1 ..., at most four), children of
  // `parent` in one group (options_), added to `ligne`, in the band's colour when `fond` is valid;
  // none checked.
  void ajouterOptionsTroupeau(QWidget* parent, QBoxLayout* ligne, std::span<const char* const> legendes,
                              const QColor& fond = {});
  // A click on a herd option or on "Sortis" remembered for the next windows (FiltreTroupeau), then
  // `apresOption` / `apresSortis` called when given.
  void suivreFiltreTroupeau(std::function<void()> apresOption, std::function<void()> apresSortis);
  // The herd option and "Sortis" of the last module window; an option this window lacks changes none.
  void reprendreFiltreTroupeau();
  // Label0, added to `ligne` at that size.
  QLabel* ajouterTemoinColonnes(QBoxLayout* ligne, QSize taille);
  // Label0 red (some columns hidden) or green.
  void colorerLabel0(bool rouge);
  // Label0 (210 x 330 twips), green, and beside it "Détails" (CommandDétails, 975 twips wide),
  // which calls `details`; both added to `ligne`.
  QPushButton* ajouterDetails(QBoxLayout* ligne, std::function<void()> details);
  // A row of the band: no margins, `espacement` pixels between its widgets.
  static QHBoxLayout* ligneBande(int espacement);

  // --- The menus -----------------------------------------------------------------------------------------
  // The menu bar's items after MENU GENERAL: `avant` ("Affichage" ...), then "Impression" (Imprimer),
  // "Calculatrice" and "Aide".
  void ajouterEntreesRegistre(const std::vector<EntreeMenu>& avant);
  // The pop-up menu of Grid1 (MenuFlottant, "MenuFlot"): `avant` (the window's own items), then
  // "Tri croissant" and "Tri décroissant" calling `trier`, "Recherche" calling `rechercher` and
  // "Ensemble du Troupeau" calling `ensemble` (nothing when empty), each group after a separator,
  // named MenuFlotSepar0 to 2 when `separateursNommes`.
  QMenu* ajouterMenuRegistre(std::vector<EntreeMenu> avant, const std::function<void(bool)>& trier,
                             std::function<void()> rechercher, std::function<void()> ensemble, bool separateursNommes);

  // --- Erasing --------------------------------------------------------------------------------------------
  // "Effacer l'enregistrement": a beep, then "CONFIRMATION DE LA SUPPRESSION ?" under `titre`; once
  // confirmed, `effacer` writes the erasing (no value: nothing to erase). A refused write shows its
  // message. True when the erasing was written whole: the window then reads its register again.
  bool confirmerEffacement(const QString& titre, const std::function<std::optional<Resultat>()>& effacer);

  // --- The grids -----------------------------------------------------------------------------------------
  // Grid1 or Grid2 of `colonnes` columns added to the column of rows with that stretch; its column 0
  // gives each row's record number when `numero`.
  Grille* ajouterGrille(const QString& nom, int colonnes, int etirement, bool numero);

  // --- Loading -------------------------------------------------------------------------------------------
  // The caption with the shared suffix, the day's name and the caption clock, and no column chosen.
  void commencerChargement(const QString& titre, const QString& titreHorloge);

  // --- Searches ------------------------------------------------------------------------------------------
  // The search panels (panneaux_) on the central widget, those the window opens a search with,
  // whose "Chercher" calls `chercher` with the panel's index; the window then adds its panels.
  PanneauxRecherche* ajouterPanneaux(std::function<void(int)> chercher);

  // --- Rows shown, sorted, printed --------------------------------------------------------------------------
  // Grid1 filled with `lignes` (kept as the rows shown), two rows when there is none, rows shaded
  // from 1 on.
  void montrerLignes(std::shared_ptr<LignesEnregistrements> lignes);
  // New rows `lignes` filled by `remplir`: the window's first fill measures their widths as they are
  // read, those of the columns `montrees` shows (the others when shown); a later one takes from the
  // rows shown the widths of the rows unchanged (the columns of `aMesurer` measured again).
  void remplirEnMesurant(LignesEnregistrements& lignes, const std::function<void()>& remplir,
                         const std::vector<int>& aMesurer = {}, const ColonnesRegistre* montrees = nullptr);
  // The rows Grid1 shows as they were read: the rows kept while the grid shows them untouched, else
  // those `relire` reads again for the record numbers of its rows.
  std::shared_ptr<LignesEnregistrements> lignesMontrees(
      const std::function<std::shared_ptr<LignesEnregistrements>(const std::vector<int>&)>& relire);
  // The rows shown, ordered on `cle` (ascending or not) and shown sorted under the table's titles.
  void trierLignes(const std::function<std::shared_ptr<LignesEnregistrements>(const std::vector<int>&)>& relire,
                   std::function<std::optional<std::string>(const char*, const int*)> cle, bool croissant,
                   const ColonnesRegistre& colonnes);
  // How the register prints: the printed columns of its table, under `titre`, on a print grid
  // `largeurGrille` twips wide with its rules up to `finRegles`.
  void setImpression(const std::vector<ColonneImprimee>& colonnes, const QString& titre, int largeurGrille,
                     int finRegles, bool blancSiPlace);

  Grille* grille1_ = nullptr;
  Grille* grille2_ = nullptr;
  PanneauxRecherche* panneaux_ = nullptr;
  FrameCalendrier* calendrier_ = nullptr;
  HorlogeTitre* horloge_ = nullptr;
  QLabel* label0_ = nullptr;
  QMenu* menuFlot_ = nullptr;
  QButtonGroup* options_ = nullptr;
  std::array<QRadioButton*, 4> option1_{};  // the herd options (the register has a fourth)
  QCheckBox* sortis_ = nullptr;

  EnsembleRecherche ensemble_;
  std::shared_ptr<LignesEnregistrements> lignes_;
  int colonneChoisie_ = 0;
  bool signaleColonnesMasquees_ = false;
  QString nomJour_;

 private:
  QWidget* centre_ = nullptr;
  QVBoxLayout* racine_ = nullptr;
  const std::vector<ColonneImprimee>* imprimees_ = nullptr;
  QString titreImpression_;
  OptionsImpression optionsImpression_;
};

}  // namespace korvel::ui
