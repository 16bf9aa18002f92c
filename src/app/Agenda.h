#pragma once
// The main window: the yearly agenda painted from \Agendas\Agenda.fic with its legend, the day
// notes, the clock, the menus to every module and tool, and the two ways to quit.
#include <QMainWindow>
#include <QMap>
#include <QPair>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "AnnuaireFenetres.h"
#include "Fichiers.h"
#include "ReglesAgenda.h"

class QLabel;
class QScrollArea;
class QSpinBox;
class QTextBrowser;
class QTimer;
class QMenu;
class QAction;

namespace korvel::ui {
class Grille;
}

namespace korvel::app {

class Agenda : public QMainWindow, public ui::AvecCycleDeVie {
  Q_OBJECT
 public:
  explicit Agenda(QWidget* parent = nullptr);
  void chargement() override;

  // Repaints the appointments of the year and the day notes (each activation runs it).
  void Recharge();
  // Draws the month grids of `annee` (the year box), then repaints.
  void afficherAnnee(int annee);
  // Chooses a day of the agenda: its entries and its note are listed.
  void choisirJour(const QString& date);
  // Deletes the entry selected in the day list, after confirmation.
  void supprimerEntreeChoisie();

  // What ending the program does (tests replace it).
  static inline std::function<void()> terminer;

  ui::Grille* grilleDuMois(int indice) const { return mois_[static_cast<std::size_t>(indice)].grille; }
  // The grid kept at the left edge of the months while the window takes its size (the month
  // before the current one, in the current year); -1 once the breeder has scrolled, or for
  // another year.
  int moisEnTete() const { return moisEnTete_; }
  int nombreDeGrilles() const { return static_cast<int>(mois_.size()); }

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  struct Mois {
    int annee = 0, mois = 0;
    ui::Grille* grille = nullptr;
  };

  // Sizes the months' row (room after the last month, so that the month kept first can reach the
  // left edge) and scrolls that month to the left edge.
  void ajusterPlanche();
  void construireMenus();
  QAction* ajouterModule(QMenu* menu, const QString& nom, const QString& titre, const QString& cible,
                         bool fermeRendezVous);
  QWidget* construireLegende();
  void fermerRendezVous();
  void initialiserPropositions();
  void initialiserFichiers();
  void imprimerAgenda();
  // "QUITTER ": the closing work of the other open windows runs (an editor left open writes its
  // list), then the program ends.
  void quitter();
  // The logo: the young animals' categories brought up to date, then as "QUITTER ".
  void quitterParLogo();
  void rafraichirHorloge();
  void listerJour();
  void ouvrirNote(const QString& date);

  QSpinBox* annee_ = nullptr;
  QLabel* horloge_ = nullptr;
  QScrollArea* defilement_ = nullptr;
  QWidget* planche_ = nullptr;
  std::vector<Mois> mois_;
  int moisEnTete_ = -1;
  int largeurMinimale_ = 0;  // the months' row's width that lets that grid reach the left edge
  QMap<QString, QPair<int, int>> lignesParDate_;  // "dd/mm/yyyy" -> (grid, row)
  ui::Grille* jour_ = nullptr;                   // Agenda_Grille: the entries of the chosen day
  QTextBrowser* blocNotes_ = nullptr;            // BlocNotes: the chosen day's note
  QLabel* titreJour_ = nullptr;
  QTimer* horlogeMinuterie_ = nullptr;
  // The painted entries, read again only once the agenda's files changed, and those the month
  // grids show (none for grids just made).
  LectureGardee<std::vector<JourPeint>> joursPeints_;
  std::shared_ptr<std::vector<JourPeint>> joursMontres_;
  // The day notes the grids show, each in its grid's row (none for grids just made).
  struct NoteMontree {
    int grille = 0, ligne = 0;
    QString texte;
    bool operator==(const NoteMontree&) const = default;
  };
  std::optional<std::vector<NoteMontree>> notesMontrees_;
  // The entries of the chosen day, read again only for another day or once the files changed.
  LectureGardee<std::vector<std::pair<int, EnrAgenda>>> entreesDuJour_;
  std::shared_ptr<std::vector<std::pair<int, EnrAgenda>>> entreesMontrees_;  // those the day's list shows
};

// The texts written for the shared caption suffix from the farm identity.
QString suffixeTitreDepuisExploitation();

}  // namespace korvel::app
