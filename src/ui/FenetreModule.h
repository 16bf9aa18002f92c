#pragma once
// A module window (register, reproduction, health, milk, growth, movements, the reference hubs):
// opens maximized without minimize or maximize button, carries the common module menu "MENU
// GENERAL", and unloads its child windows when it is unloaded. What the module registers do alike
// is done here once, each piece taken by the windows that need it:
//  - menus built from a table of entries (EntreeMenu): the menu bar's items and the grids' pop-up
//    menus, each item enabled while the window it opens is built (actualiserMenus), "Aide" while
//    the manual can be opened;
//  - the reload when the window comes back to the front from another window of the program (a
//    sheet that saved, the main window), not from a message box, a dialog or a pop-up menu
//    (suivreRetour, activee);
//  - the period boxes "Du" / "au" with their calendar and the default period (a year up to today);
//  - the opening of a search panel on a grid column (ouvrirRecherche) and the column each panel
//    was opened for;
//  - the print of chosen columns of a grid, straight from the grid (imprimerColonnes).
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

#include "AnnuaireFenetres.h"
#include "FenetresTypes.h"
#include "Impression.h"

class QAction;
class QMenu;
class QPushButton;

namespace korvel::ui {

class BoiteMasquee;
class FrameCalendrier;
class Grille;
class PanneauxRecherche;
class RetourFenetre;

// One item of a menu bar or a pop-up menu built from a table.
struct EntreeMenu {
  QString nom;      // objectName of the item (a separator may have none)
  QString legende;  // caption
  // The window whose being built enables the item (empty: the item stays enabled). An item
  // without action opens it.
  QString cible = {};
  std::function<void()> action = {};
  bool separateur = false;
};
// A separator of a table of items, named or not.
inline EntreeMenu separateurMenu(const QString& nom = {}) { return {nom, {}, {}, {}, true}; }
// "Calculatrice", opening the calculator window.
EntreeMenu entreeCalculatrice(const QString& nom = QStringLiteral("MenuCalcul"));
// "Tri croissant" or "Tri décroissant", calling `trier` with the order.
EntreeMenu entreeTri(const QString& nom, bool croissant, const std::function<void(bool)>& trier);

class FenetreModule : public QMainWindow, public AvecCycleDeVie {
  Q_OBJECT
 public:
  explicit FenetreModule(QWidget* parent = nullptr);

  // Adds "MENU GENERAL" as the first menu of the menu bar.
  QMenu* ajouterMenuGeneral(const std::vector<ElementMenuGeneral>& elements = menuGeneralStandard());
  QMenu* menuGeneral() const { return menuGeneral_; }

  // The windows this module opens, unloaded with it.
  void setFenetresFilles(const QStringList& noms) { filles_ = noms; }
  const QStringList& fenetresFilles() const { return filles_; }

  // Unloads the child windows. A module window with closing work of its own overrides this and
  // calls FenetreModule::dechargement().
  void dechargement() override;

  // --- Menus from a table ------------------------------------------------------------------------
  // Adds the items to the menu bar, in order.
  void ajouterEntrees(const std::vector<EntreeMenu>& entrees);
  // A pop-up menu of the window with these items; its items are enabled with the menu bar's.
  QMenu* ajouterMenuFlottant(const QString& titre, const QString& nom, const std::vector<EntreeMenu>& entrees);
  // The items every register's menu bar has: "Aide" (the manual) and "Fermer" (the window closes).
  EntreeMenu entreeAide(const QString& nom = QStringLiteral("MenuAide"));
  // "Aide" added at the end of the menu bar, enabled by whether the manual can be opened.
  QAction* ajouterAide();
  EntreeMenu entreeFermer(const QString& nom);
  // Enables each item of the menu bar and of the pop-up menus that has a target by whether that
  // window is built, and "Aide" by whether the manual can be opened. A window with items of its own
  // to follow overrides it and calls FenetreModule::actualiserMenus().
  virtual void actualiserMenus();

  // --- Coming back to the front ------------------------------------------------------------------
  // From now on each activation of the window calls activee(retour), `retour` true when the window
  // comes back from another window of the program; the first activation after loading counts as
  // such when `premiereIncluse`.
  void suivreRetour(bool premiereIncluse);

  // --- The period ---------------------------------------------------------------------------------
  // A date box of a period, linked to the calendar under `index` with its "..." button.
  std::pair<BoiteMasquee*, QPushButton*> boiteDate(QWidget* parent, FrameCalendrier* calendrier, int index,
                                                   const QString& nomBoite, const QString& nomBouton);
  // The period's two boxes and its calendar (none: the boxes only).
  void setPeriode(BoiteMasquee* debut, BoiteMasquee* fin, FrameCalendrier* calendrier = nullptr);
  BoiteMasquee* debut() const { return debut_; }
  BoiteMasquee* fin() const { return fin_; }
  // The default period: the calendar on today, today in "au" and 364 days before in "Du".
  void periodeParDefaut();

  // --- Searches -----------------------------------------------------------------------------------
  void setPanneaux(PanneauxRecherche* panneaux) { panneaux_ = panneaux; }
  PanneauxRecherche* panneaux() const { return panneaux_; }
  // "Recherche" on column `colonne` of `grille` with panel `index`: the title row and the column
  // become current, the column is remembered for the panel's "Chercher" (colonneDuPanneau), and
  // the panel is shown captioned `titre` (the column's title when empty): by
  // PanneauxRecherche::OuvrirPanneau, or, when `focus` is given, shown with the focus in that box.
  void ouvrirRecherche(Grille& grille, int colonne, int index, QWidget* focus = nullptr, const QString& titre = {},
                       bool lotsDernierEnPremier = true);
  // The first half of ouvrirRecherche, for a panel the window makes ready itself: the title row
  // and the column current, the column remembered; returns the column's title.
  QString preparerRecherche(Grille& grille, int colonne, int index);
  // The column panel `index` was last opened for (0 when none).
  int colonneDuPanneau(int index) const;

  // --- Printing -----------------------------------------------------------------------------------
  // Prints those columns of the grid under `titre` (ImprimerColonnes).
  bool imprimerColonnes(const Grille& grille, const std::vector<ColonneImprimee>& colonnes, const QString& titre,
                        const OptionsImpression& options);

 protected:
  // The close box unloads the window through the registry.
  void closeEvent(QCloseEvent* e) override;
  bool event(QEvent* e) override;
  // Each activation once suivreRetour was called; by default nothing.
  virtual void activee(bool retour);

 private:
  QAction* ajouterEntree(QWidget* menu, const EntreeMenu& e);

  QMenu* menuGeneral_ = nullptr;
  QStringList filles_;
  std::vector<QMenu*> menusFlottants_;
  RetourFenetre* retour_ = nullptr;
  bool premiereIncluse_ = true;
  BoiteMasquee* debut_ = nullptr;
  BoiteMasquee* fin_ = nullptr;
  FrameCalendrier* calendrier_ = nullptr;
  PanneauxRecherche* panneaux_ = nullptr;
  std::array<int, 12> colonnesPanneaux_{};
};

}  // namespace korvel::ui
