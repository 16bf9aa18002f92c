#pragma once
// The window kinds besides the main window, and moving between windows.
//  - FenetreModule (FenetreModule.h): a module window (register, reproduction, health, ...).
//  - Feuille: every other window (sheets, lists, editors): a top-level window kept on top of the
//    others, placed at its design place and size, given in twips (MettreAuPremierPlan), moved
//    inside the screen when that place would put it past the screen's edge. It has a close box
//    and no minimize or maximize button; Escape closes it as its close box does.
// Windows are found by their registry name (AnnuaireFenetres.h); closing one by its close box unloads it,
// so its closing work runs.
#include <QColor>
#include <QFont>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

#include "AnnuaireFenetres.h"

class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;

namespace korvel::ui {

// Design sizes are in twips; the screen has 15 twips per pixel (whole-number division).
int twipsEnPixels(int twips);

// Places `fenetre` on top of the other windows (unless `premierPlan` is false) at its design place
// and size in twips, moved inside the screen when that place would put it past the screen's edge.
void MettreAuPremierPlan(QWidget* fenetre, int gaucheTwips, int hautTwips, int largeurTwips, int hauteurTwips,
                         bool premierPlan = true);

// Places a control inside its parent at its design place and size in twips; a label draws its text
// at the top of that room, as the design does. The widths of the design are minimums: when the
// window is shown, a control whose caption would be cut at the font in use is widened
// (AjustementFenetre.h).
void placerControle(QWidget* controle, int gaucheTwips, int hautTwips, int largeurTwips, int hauteurTwips);
// The width in pixels a caption needs in `controle` at its font, with the control's own margins
// (a label's few pixels, a button's frame): the least width at which it is not cut.
int largeurLegende(const QWidget* controle, const QString& legende);
// placerControle, the control then at least as wide as `legende` needs in it (when not empty).
void placerSelonLegende(QWidget* controle, int gaucheTwips, int hautTwips, int largeurTwips, int hauteurTwips,
                        const QString& legende);
// A widget filled with `fond`, by its palette (a style sheet would reach every control inside it),
// its text in `texte`; colorerFond leaves the text's colour as it is.
void colorer(QWidget* w, const QColor& fond, const QColor& texte = Qt::white);
void colorerFond(QWidget* w, const QColor& fond);
// A label named `nom` showing `texte` in bold, in `encre` on `fond` (colorer).
QLabel* etiquetteGrasse(QWidget* parent, const QString& nom, const QString& texte, const QColor& fond,
                        const QColor& encre = Qt::white);
// The hourglass cursor while it lives: a long reading, listing or print.
class Sablier {
 public:
  Sablier();
  ~Sablier();
  Sablier(const Sablier&) = delete;
  Sablier& operator=(const Sablier&) = delete;
};

// The width a text box needs to show `texte` whole at its font: the text, its margins, the box's
// frame and the room of the cursor.
int largeurBoiteTexte(const QLineEdit* boite, const QString& texte);

// --- Moving between windows ---------------------------------------------------------------------
// The registry name of a loaded window; empty when it is not a loaded window of the registry.
QString nomFenetre(const QWidget* fenetre);
// Shows the window of that name (loaded first when needed; a loaded one only comes to the front)
// and leaves the current window open. nullptr when no such window is built.
QWidget* OuvrirFenetre(const QString& nom);
// Unloads that window by its registry name (its closing work runs). A window the registry does
// not hold is only hidden.
void FermerFenetre(QWidget* fenetre);
// Unloads each window of the list that is loaded, in order; the others are passed over.
void FermerFenetresFilles(const QStringList& noms);
// The end of the program: the closing work of every loaded window but `sauf` (the main window), as
// closing each would: the module windows first, each closing its child windows (the animal reference
// hub empties FormAppelante before its editors close), then the other windows; a window that a
// closing loads again is closed in turn.
void FermerFenetresOuvertes(const QString& sauf);
// Shows each window of the list in turn (loaded first when needed), as a hub of list editors does
// when it loads: the last one shown lies in front. A window that is not built is passed over.
void OuvrirFenetresFilles(const QStringList& noms);

// Shows the target window, then unloads `courante` (when given). The item of the current window's
// own module thus closes it. A target that is not built does nothing: false.
bool NaviguerVersModule(QWidget* courante, const QString& cible);

// The views of the reproduction items of the module menu.
enum class VueRepro {
  Generale,         // "Général": Repro, no view flag set
  Agnelages,        // "Agnelages prévus": VueAgnelagesPrevus := 1, Repro
  SevragesBrebis,   // "Sevrages prévus / Brebis": VueSevragesPrevus := 1, Repro
  SevragesAgneaux,  // "Sevrages prévus / Agneaux": VueSevragesPrevus := 2, Repro_Sevrage
};
// The window that shows a view ("Repro", or "Repro_Sevrage" for the lambs' weanings).
QString cibleVueRepro(VueRepro vue);
// Sets the view flag of `vue`, then NaviguerVersModule to its window (courante may be nullptr:
// the main window shows the view and stays).
bool NaviguerVersRepro(QWidget* courante, VueRepro vue);
// Opening the "Repro" sub-menu: both view flags back to 0.
void ReinitialiserVueRepro();

// "Aide" of the module windows: opens the manual. The program sets it at start-up (the viewer
// belongs to the main window's tools); while it is not set the windows keep their item disabled.
inline std::function<void(QWidget* parent)> ouvrirAide;

// --- The module menu "MENU GENERAL" -------------------------------------------------------------
struct ElementMenuGeneral {
  enum class Genre { Module, Repro, SousMenu, Separateur, Fermer };
  Genre genre = Genre::Module;
  QString nom;      // objectName of the item ("MenuIdentification")
  QString legende;  // caption ("Identification")
  QString cible;    // registry name of the target window (Module)
  VueRepro vue = VueRepro::Generale;         // (Repro)
  std::vector<ElementMenuGeneral> elements;  // (SousMenu)
};

// The menu as most module windows carry it: Propositions (Exploitation, Carnet d'adresses,
// Animaux, Sanitaire), Identification, Mouvements, Repro (Général, Agnelages prévus, Sevrages
// prévus / Brebis, Sevrages prévus / Agneaux), Sanitaire, Croissance - Engraissement, Production
// Lait, a separator, Fermer.
std::vector<ElementMenuGeneral> menuGeneralStandard();
// Edits of the list for the windows whose menu differs (an item left out or captioned otherwise);
// they look into the sub-menus too and return false when no item has that name.
bool retirerElement(std::vector<ElementMenuGeneral>& elements, const QString& nom);
bool renommerElement(std::vector<ElementMenuGeneral>& elements, const QString& nom, const QString& legende);
// Moves the item `nom` just before the item `avant` of the same list.
bool deplacerElement(std::vector<ElementMenuGeneral>& elements, const QString& nom, const QString& avant);
// The menu of the reproduction, health and growth windows: the standard one with its milk item
// captioned "Production laitière" and placed before "Croissance - Engraissement".
std::vector<ElementMenuGeneral> menuGeneralLaitAvantCroissance();

// Builds "MENU GENERAL" (objectName "MenuGen") into `barre` for the window `fenetre`: each module
// item runs NaviguerVersModule(fenetre, target), the reproduction items NaviguerVersRepro,
// opening "Repro" runs ReinitialiserVueRepro, "Fermer" runs FermerFenetre(fenetre). An item whose
// target is not built is disabled (looked at again each time the menu opens).
QMenu* construireMenuGeneral(QMenuBar* barre, QWidget* fenetre, const std::vector<ElementMenuGeneral>& elements);
// Enables each item of the menu whose target is built, disables the others.
void actualiserMenuGeneral(QMenu* menu);

// --- Window kinds -------------------------------------------------------------------------------
// The module windows' kind, FenetreModule, has its own file (FenetreModule.h).

class Feuille : public QWidget, public AvecCycleDeVie {
  Q_OBJECT
 public:
  // `premierPlan` false for the few sheets that are not kept on top of the others.
  explicit Feuille(QWidget* parent = nullptr, bool premierPlan = true);

  bool premierPlan() const { return premierPlan_; }
  // Places the sheet at its design place and size in twips (called from the loading).
  void MettreAuPremierPlan(int gaucheTwips, int hautTwips, int largeurTwips, int hauteurTwips);

 protected:
  // The close box unloads the sheet through the registry.
  void closeEvent(QCloseEvent* e) override;
  // Escape closes the sheet as its close box does.
  void keyPressEvent(QKeyEvent* e) override;

 private:
  bool premierPlan_;
};

// --- Small things the windows do alike ---------------------------------------------------------
// The name of control k of an array of controls, "Nom_k".
QString nomIndice(const char* nom, int k);
// A window without the buttons that minimize and maximize it.
void sansReduireNiAgrandir(QWidget* fenetre);
// A box's field in `fond`, its text's colour as it is.
void colorerChamp(QWidget* boite, const QColor& fond);
// The type of a frame's caption: `base` at 9.75 points, bold and italic.
QFont policeCadre(const QFont& base);
// A "+" button in its own type made bold, at 12 points.
void grossirPlus(QWidget* bouton);
// An item `legende` added to a menu or a menu bar, its objectName `nom`.
QAction* ajouterElement(QWidget* menu, const char* nom, const QString& legende);

}  // namespace korvel::ui
