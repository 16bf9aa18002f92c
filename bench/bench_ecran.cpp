// The program as a breeder sees it: on an X display framed by a window manager (the script starts
// Xvfb and openbox, and pins the program to one core), every window of the main menu and of the
// module windows' menus opened through its menu action, from the action to the end of the window's
// first complete paint; the sorts and searches of the flock list, the register and the growth list;
// the memory held with every window of the main menu open at once.
//
// Each opening runs in a program of its own (this one started again with --enfant), on the
// full-size farm (the farm korvel_ferme writes) and on a first-run folder: a window's first opening
// on the full-size farm costs at most its first opening on the first-run folder plus 4 times the
// raw read of the files it read (the data's own cost); the same for its second opening in the same
// program. A sort or a search costs at most 4 times the raw read of its window's files, or 20 ms
// where that read takes under 5 ms. The memory with every window open at most twice the same on
// the first-run folder. Beside them, as a guide for an idle machine: under 150 ms for a first
// opening, under 100 ms for a second, under 200 MB.
//
// The end of the first complete paint: every event the program hands to a window (or one of its
// children) is watched through QApplication::notify; the windows the action showed are done once
// each is exposed and painted, the one the window manager activates is active (its reload on
// activation run), and none of them has received a paint, resize, move, layout or activation event
// for 200 ms (the fitting to its frame looks every 50 ms); the time is the end of the last paint
// handed to them. The main window's clock is stopped once the window is made (its repaints every
// 100 ms are not the measured window's), and so is the text cursor's blinking; the captions' clocks
// change only the captions, which the window manager draws.
//
// Noise: each window runs in one fresh program per folder, and while one of its targets is missed in
// one more per folder (--passages N at most, 5 by default: the best of five, as timed by hand), each
// figure the best of the programs run; its second opening is the best of two in the same program.
// Before each program its folder's files are all read once (lireDossier), so that every window
// finds its files in the system's cache, as their raw read does.
// Even so, the same window opened on the same folder in two rounds of programs differs by up to a
// tenth of its time (and by a millisecond or two for a window of a few milliseconds): a window that
// reads nothing of the data would miss or hold by chance. So the comparison with the first-run
// folder allows that much: the larger of 2 ms and 10 % of the first-run figure (margeBruit).
// --filtre TEXTE keeps the windows whose menu path holds TEXTE.
//
// The files a window reads: the data folder's files opened and read while it opens (inotify on
// every folder of the data tree), read again raw as `cat` reads them (lireBrut).
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include "AnnuaireFenetres.h"
#include "Dates.h"
#include "FermeEntiere.h"
#include "Grille.h"
#include "IconesGardees.h"
#include "Identification.h"
#include "Initialisation.h"
#include "ListeAnimaux.h"
#include "Modules.h"
#include "Molette.h"
#include "NomsFenetres.h"
#include "PanneauxRecherche.h"
#include "Partage.h"
#include "Rapport.h"
#include "Traductions.h"
#include "VerrouDossier.h"
#include "Viande.h"

extern char** environ;
namespace fs = std::filesystem;

namespace korvel::bench::ecran {
namespace {

using Horloge = std::chrono::steady_clock;
double ms(Horloge::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// --- The program measured (--enfant) -------------------------------------------------------------

// What the windows received since the last `effacer`.
struct Suivi {
  Horloge::time_point dernierePeinture{};
  Horloge::time_point dernierEvenement{};
  int peintures = 0;
};

class Application : public QApplication {
 public:
  using QApplication::QApplication;

  bool notify(QObject* objet, QEvent* e) override {
    const QEvent::Type t = e->type();
    const bool peinture = t == QEvent::Paint || t == QEvent::UpdateRequest;
    const bool suivi = peinture || t == QEvent::Resize || t == QEvent::Move || t == QEvent::LayoutRequest ||
                       t == QEvent::WindowActivate || t == QEvent::Show;
    QWidget* fenetre = suivi && objet->isWidgetType() ? static_cast<QWidget*>(objet)->window() : nullptr;
    const bool r = QApplication::notify(objet, e);
    if (fenetre && tardifs) tardifs->push_back({Horloge::now(), t, objet->metaObject()->className()});
    if (fenetre) {
      Suivi& s = suivis_[fenetre];
      s.dernierEvenement = Horloge::now();
      if (peinture) {
        s.dernierePeinture = s.dernierEvenement;
        ++s.peintures;
      }
    }
    return r;
  }
  void effacer() { suivis_.clear(); }
  struct Tardif {
    Horloge::time_point quand;
    QEvent::Type type;
    const char* classe;
  };
  std::vector<Tardif>* tardifs = nullptr;
  Suivi suivi(QWidget* fenetre) const {
    const auto it = suivis_.find(fenetre);
    return it == suivis_.end() ? Suivi{} : it->second;
  }

 private:
  std::unordered_map<QWidget*, Suivi> suivis_;
};

Application* application() { return static_cast<Application*>(qApp); }

// The files of the data folder read since the last `vider` (inotify on every folder of the tree).
class Lectures {
 public:
  Lectures() : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    const fs::path racine = fs::current_path();
    surveiller(racine, "");
    for (const auto& e : fs::recursive_directory_iterator(racine))
      if (e.is_directory()) surveiller(e.path(), fs::relative(e.path(), racine).string());
  }
  ~Lectures() { ::close(fd_); }
  void lire() {
    alignas(inotify_event) char tampon[64 * 1024];
    for (ssize_t n; (n = ::read(fd_, tampon, sizeof tampon)) > 0;)
      for (char* p = tampon; p < tampon + n;) {
        const auto* e = reinterpret_cast<const inotify_event*>(p);
        if (!(e->mask & IN_ISDIR) && e->len > 0 && (e->mask & (IN_ACCESS | IN_CLOSE_NOWRITE))) {
          const std::string& d = dossiers_[e->wd];
          fichiers_.insert(d.empty() ? std::string(e->name) : d + "/" + e->name);
        }
        p += sizeof(inotify_event) + e->len;
      }
  }
  void vider() {
    lire();
    fichiers_.clear();
  }
  std::vector<std::string> fichiers() {
    lire();
    std::vector<std::string> v(fichiers_.begin(), fichiers_.end());
    // The program's own lock is no data.
    std::erase_if(v, [](const std::string& f) { return f.ends_with(".lck"); });
    return v;
  }

 private:
  void surveiller(const fs::path& p, const std::string& relatif) {
    const int wd = inotify_add_watch(fd_, p.c_str(), IN_ACCESS | IN_CLOSE_NOWRITE);
    if (wd >= 0) dossiers_[wd] = relatif;
  }
  int fd_;
  std::map<int, std::string> dossiers_;
  std::set<std::string> fichiers_;
};

Lectures* lectures = nullptr;
QStringList messagesVus;

// Answers any message box or dialog the program opens while measured (none is expected): its text
// is kept and it is closed, so that the measure goes on.
void fermerDialogues() {
  if (QWidget* m = QApplication::activeModalWidget()) {
    if (auto* b = qobject_cast<QMessageBox*>(m))
      messagesVus << b->text().simplified();
    else
      messagesVus << m->windowTitle();
    if (auto* d = qobject_cast<QDialog*>(m))
      d->reject();
    else
      m->close();
  }
}

bool estFenetreMesurable(QWidget* w) {
  if (!w->isVisible() || qobject_cast<QMenu*>(w) || qobject_cast<QDialog*>(w)) return false;
  const Qt::WindowType t = w->windowType();
  return t == Qt::Window || t == Qt::Tool || t == Qt::Dialog || t == Qt::SubWindow;
}

std::set<QWidget*> fenetresVisibles() {
  std::set<QWidget*> s;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (estFenetreMesurable(w)) s.insert(w);
  return s;
}

// Runs the events until `fini` says so or `delai` has passed; the inotify queue is drained meanwhile.
void attendreQue(const std::function<bool()>& fini, double delai) {
  const auto debut = Horloge::now();
  // The program waits for the display asleep, as its own event loop does, until an event comes (at
  // the latest the next tick of `reveil`). (processEvents given a time never sleeps: the wait spun,
  // and took the core from the X server and the window manager that share it.)
  QTimer reveil;
  reveil.start(5);
  while (!fini() && ms(Horloge::now() - debut) < delai) {
    QApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
    fermerDialogues();
    if (lectures) lectures->lire();
  }
}

constexpr double kCalme = 200;        // ms without any event of the windows measured
constexpr double kActivation = 1000;  // ms at most waited for the window manager's activation
constexpr double kDelaiMax = 15000;

// Waits until the windows are painted and calm; the time from `debut` to the end of their last
// paint (negative when they never painted).
double attendrePeinture(const std::vector<QWidget*>& fenetres, Horloge::time_point debut) {
  Horloge::time_point fin{};
  bool peintes = false;
  attendreQue(
      [&] {
        const auto maintenant = Horloge::now();
        bool active = false, toutes = true;
        Horloge::time_point dernier{};
        fin = {};
        for (QWidget* w : fenetres) {
          const Suivi s = application()->suivi(w);
          const bool exposee = w->windowHandle() && w->windowHandle()->isExposed();
          toutes = toutes && s.peintures > 0 && exposee;
          active = active || w->isActiveWindow();
          dernier = std::max(dernier, s.dernierEvenement);
          fin = std::max(fin, s.dernierePeinture);
        }
        peintes = toutes;
        if (!toutes) return false;
        if (!active && ms(maintenant - debut) < kActivation) return false;
        return ms(maintenant - dernier) >= kCalme;
      },
      kDelaiMax);
  return peintes ? ms(fin - debut) : -1;
}

QAction* trouverAction(QWidget* fenetre, const QString& nom) {
  for (QAction* a : fenetre->findChildren<QAction*>(nom))
    if (!a->menu()) return a;
  return nullptr;
}

struct Ouverture {
  double ms = -1;
  std::vector<QWidget*> fenetres;
  QString erreur;
};

// The menu action `nom` of `fenetre` run as the breeder's click runs it (its menu's opening
// first), then the windows it showed waited for until painted.
Ouverture ouvrir(QWidget* fenetre, const QString& nom) {
  Ouverture o;
  QAction* a = trouverAction(fenetre, nom);
  if (!a) {
    o.erreur = "action " + nom + " introuvable";
    return o;
  }
  for (QObject* objet : a->associatedObjects())
    if (auto* m = qobject_cast<QMenu*>(objet); m && m->actions().contains(a)) emit m->aboutToShow();
  QApplication::processEvents();
  if (!a->isEnabled()) {
    o.erreur = "action " + nom + " désactivée";
    return o;
  }
  const std::set<QWidget*> avant = fenetresVisibles();
  if (lectures) lectures->vider();
  application()->effacer();
  const auto debut = Horloge::now();
  a->trigger();
  attendreQue(
      [&] {
        for (QWidget* w : fenetresVisibles())
          if (!avant.count(w)) return true;
        return false;
      },
      3000);
  for (QWidget* w : fenetresVisibles())
    if (!avant.count(w)) o.fenetres.push_back(w);
  if (o.fenetres.empty()) {
    o.erreur = "aucune fenêtre ouverte par " + nom;
    return o;
  }
  o.ms = attendrePeinture(o.fenetres, debut);
  if (o.ms < 0) o.erreur = "fenêtre jamais peinte";
  return o;
}

// The windows closed as the breeder closes them (their unloading through the registry).
void fermer(const std::vector<QWidget*>& fenetres) {
  QStringList noms;
  for (QWidget* w : fenetres) noms << w->objectName();
  for (const QString& n : noms)
    if (ui::estChargee(n)) ui::decharger(n);
  for (QWidget* w : fenetresVisibles())
    if (noms.contains(w->objectName())) w->close();
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  attendreQue([] { return false; }, 100);
}

double residentMaxMo() {
  std::ifstream statut("/proc/self/status");
  std::string ligne;
  while (std::getline(statut, ligne))
    if (ligne.rfind("VmHWM:", 0) == 0) return std::atof(ligne.c_str() + 6) / 1024.0;
  return 0;
}

double brutMs(const std::vector<std::string>& fichiers) {
  double meilleur = 1e300;
  for (int i = 0; i < kRepetitions; ++i) {
    const auto d = Horloge::now();
    lireBrut(fichiers);
    meilleur = std::min(meilleur, ms(Horloge::now() - d));
  }
  return fichiers.empty() ? 0 : meilleur;
}

void sortie(const std::string& cle, double valeur) { std::printf("R\t%s\t%.3f\n", cle.c_str(), valeur); }

QStringList decouper(const std::string& chemin) { return QString::fromStdString(chemin).split('>'); }

// The main window made as the program makes it, its clock stopped, waited for until painted.
QWidget* demarrerProgramme(Horloge::time_point lancement, app::VerrouDossier& verrou) {
  ui::installerFrancais(*qApp);
  ui::installerMolette(*application());
  ui::installerIconesGardees(*application());
  if (const Resultat r = app::demarrer(verrou); !r) {
    std::fprintf(stderr, "démarrage : %s\n", r.message.c_str());
    return nullptr;
  }
  app::enregistrerModules();
  QWidget* agenda = ui::charger(ui::noms::kAgenda);
  for (QTimer* t : agenda->findChildren<QTimer*>(Qt::FindDirectChildrenOnly))
    if (t->interval() == 100) t->stop();
  agenda->showMaximized();
  const double d = attendrePeinture({agenda}, lancement);
  sortie("demarrage", d);
  return agenda;
}

// The window reached by the actions of the path but the last (each in the window the one before
// opened), every one waited for.
QWidget* suivreChemin(QWidget* agenda, const QStringList& actions) {
  QWidget* f = agenda;
  for (int i = 0; i + 1 < actions.size(); ++i) {
    const Ouverture o = ouvrir(f, actions[i]);
    if (o.fenetres.empty()) {
      std::fprintf(stderr, "%s\n", o.erreur.toUtf8().constData());
      return nullptr;
    }
    f = o.fenetres.front();
    for (QWidget* w : o.fenetres)
      if (w->isActiveWindow()) f = w;
  }
  return f;
}

// The first opening alone, apart for a profiler (valgrind --toggle-collect='*ouvrirPremiere*').
__attribute__((noinline)) Ouverture ouvrirPremiere(QWidget* parent, const QString& nom) { return ouvrir(parent, nom); }

// A window's two openings: in this fresh program, then again after closing it.
// KORVEL_BENCH_ECRAN_PREMIERE: the program ends after the first opening, once its figure is told.
int enfantFenetre(QWidget* agenda, const std::string& chemin) {
  const QStringList actions = decouper(chemin);
  QWidget* parent = suivreChemin(agenda, actions);
  if (!parent) return 3;
  const Ouverture premiere = ouvrirPremiere(parent, actions.back());
  if (premiere.ms < 0) {
    std::fprintf(stderr, "%s : %s\n", chemin.c_str(), premiere.erreur.toUtf8().constData());
    return 3;
  }
  const std::vector<std::string> fichiers = lectures->fichiers();
  // KORVEL_BENCH_ECRAN_VERIFIER: the windows watched 2.5 s more (longer than the fitting may look
  // for the frame), any later paint told: the end of the measure is checked.
  if (std::getenv("KORVEL_BENCH_ECRAN_VERIFIER")) {
    const auto debut = Horloge::now() - std::chrono::microseconds(static_cast<long>(premiere.ms * 1000));
    Horloge::time_point fin{};
    std::vector<Application::Tardif> tardifs;
    application()->tardifs = &tardifs;
    attendreQue([] { return false; }, 2500);
    application()->tardifs = nullptr;
    for (const auto& t : tardifs)
      std::fprintf(stderr, "tardif %.1f ms type %d %s\n", ms(t.quand - debut), int(t.type), t.classe);
    for (QWidget* w : premiere.fenetres) fin = std::max(fin, application()->suivi(w).dernierePeinture);
    if (ms(fin - debut) > premiere.ms + 1)
      messagesVus << QString("peinte encore à %1 ms").arg(ms(fin - debut), 0, 'f', 1);
  }
  QStringList noms;
  for (QWidget* w : premiere.fenetres) noms << w->objectName();
  sortie("premiere", premiere.ms);
  if (std::getenv("KORVEL_BENCH_ECRAN_PREMIERE")) {
    std::fflush(stdout);
    std::_Exit(0);
  }
  // Again in the same program, best of two (closed before each).
  double encore = -1;
  std::vector<QWidget*> ouvertes = premiere.fenetres;
  for (int i = 0; i < 2; ++i) {
    fermer(ouvertes);
    const Ouverture o = ouvrir(parent, actions.back());
    ouvertes = o.fenetres;
    if (o.ms >= 0 && (encore < 0 || o.ms < encore)) encore = o.ms;
  }
  sortie("encore", encore);
  sortie("brut", brutMs(fichiers));
  sortie("fichiers", static_cast<double>(fichiers.size()));
  std::printf("F\t%s\n", noms.join(' ').toUtf8().constData());
  for (const QString& m : messagesVus) std::printf("M\t%s\n", m.toUtf8().constData());
  return 0;
}

// Every window of the main menu open at once: the memory then held at its peak.
int enfantMemoire(QWidget* agenda, const std::vector<std::string>& chemins) {
  for (const std::string& c : chemins) {
    // The reproduction views share one window: shown again, it is no new window.
    const Ouverture o = ouvrir(agenda, QString::fromStdString(c));
    if (o.ms < 0 && !o.fenetres.empty()) std::fprintf(stderr, "%s : %s\n", c.c_str(), o.erreur.toUtf8().constData());
  }
  sortie("fenetres", static_cast<double>(fenetresVisibles().size()));
  sortie("memoire", residentMaxMo());
  return 0;
}

// A path of a window already shown: from `action` to the end of the paint it causes.
double mesurerSur(QWidget* fenetre, const std::function<void()>& action, std::vector<std::string>* fichiers = nullptr) {
  attendreQue([] { return false; }, 50);
  lectures->vider();
  application()->effacer();
  const auto debut = Horloge::now();
  action();
  const double d = attendrePeinture({fenetre}, debut);
  if (fichiers) *fichiers = lectures->fichiers();
  return d;
}

// The sorts and searches of the register, the flock list and the growth list, each best of three.
int enfantTris(QWidget* agenda) {
  struct Mesure {
    std::string nom;
    std::function<void()> preparer, action;
  };
  const auto mesurer = [](QWidget* f, const std::string& liste, const std::vector<std::string>& fichiers,
                          const std::vector<Mesure>& mesures) {
    sortie(liste + ".brut", brutMs(fichiers));
    for (const Mesure& m : mesures) {
      double meilleur = 1e300;
      for (int i = 0; i < 3; ++i) {
        if (m.preparer) m.preparer();
        const double d = mesurerSur(f, m.action);
        if (d >= 0) meilleur = std::min(meilleur, d);
      }
      sortie(liste + "." + m.nom, meilleur);
    }
  };

  {  // The register, every animal listed.
    const Ouverture o = ouvrir(agenda, QStringLiteral("MenuIdentification"));
    auto* f = o.fenetres.empty() ? nullptr : qobject_cast<registre::Identification*>(o.fenetres.front());
    if (!f) return 3;
    const std::vector<std::string> fichiers = lectures->fichiers();
    ui::Grille& g = *f->grille();
    const QString numero = g.texte(g.lignes() / 2, 1);
    auto* pays = f->findChild<QLineEdit*>("Text_1");
    auto* nombre = f->findChild<QLineEdit*>("TextNb_1");
    const auto toutLeTroupeau = [f] {
      partage::FiltreTroupeau = {0, 1};
      f->Recharge();
    };
    mesurer(f, "registre", fichiers,
            {{"Recharge", {}, toutLeTroupeau},
             {"TriDateEntree", toutLeTroupeau, [f] { f->TrierGrille(20, true); }},
             {"RechercheNumeroNational",
              [=] {
                toutLeTroupeau();
                f->OuvrirRecherche(1);
                pays->setText(numero.left(2));
                nombre->setText(numero.mid(2));
              },
              [f] { f->ChercherAnimaux(1); }}});
    fermer(o.fenetres);
  }
  {  // The flock list, opened from the lots window.
    QWidget* lots = suivreChemin(agenda, {"MenuMouvements", "MenuFlotTroupeau"});
    const Ouverture o = lots ? ouvrir(lots, QStringLiteral("MenuFlotTroupeau")) : Ouverture{};
    mouvements::ListeAnimaux* t = nullptr;
    for (QWidget* w : o.fenetres)
      if (auto* l = qobject_cast<mouvements::ListeAnimaux*>(w)) t = l;
    if (!t) return 3;
    const std::vector<std::string> fichiers = lectures->fichiers();
    const auto race = [t] {
      t->chargement();
      t->OuvrirRecherche(5);
      QListWidget* liste = t->panneaux()->liste();
      for (int i = 0; i < liste->count(); ++i)
        liste->item(i)->setCheckState(
            liste->item(i)->text().trimmed() == QStringLiteral("Lacaune Lait") ? Qt::Checked : Qt::Unchecked);
    };
    mesurer(t, "troupeau", fichiers,
            {{"Recharge", {}, [t] { t->chargement(); }},
             {"RechercheRace", race, [t] { t->ChercherAnimaux(5, 5); }},
             {"TriNaissance", [t] { t->chargement(); }, [t] { t->TrierGrille(23, true); }}});
    fermer(o.fenetres);
    fermer({lots});
  }
  {  // The growth window's list of weighings.
    const Ouverture o = ouvrir(agenda, QStringLiteral("MenuViande"));
    auto* f = o.fenetres.empty() ? nullptr : qobject_cast<croissance::Viande*>(o.fenetres.front());
    if (!f) return 3;
    const std::vector<std::string> fichiers = lectures->fichiers();
    const QString numero = f->grille1()->texte(1, 1);
    const auto colonne = [f](int c) {
      f->RemplirRegistreCroissance();
      emit f->grille1()->doubleClic(1, c);
      f->menuFlot()->hide();
    };
    mesurer(f, "croissance", fichiers,
            {{"Recharge", {}, [f] { f->RemplirRegistreCroissance(); }},
             {"TriDate", [=] { colonne(croissance::ColDate); }, [f] { f->TrierGrille(true); }},
             {"RechercheIdentification",
              [=] {
                colonne(croissance::ColIdentification);
                f->OuvrirRecherche();
                f->panneaux()->numero()->setText(numero);
              },
              [f] { f->ChercherAnimaux(1); }}});
  }
  for (const QString& m : messagesVus) std::printf("M\t%s\n", m.toUtf8().constData());
  return 0;
}

// The menu items of the windows the main menu opens that open a window: every item of their menu
// bars (and of its menus) but the general menu, the help, the print, the calculator and the close.
int enfantLister(QWidget* agenda, const std::vector<std::string>& modules) {
  static const QStringList exclus = {"MenuAide",         "MenuImpression", "MenuImprimer", "MenuCalcul",
                                     "MenuCalculatrice", "MenuToutAffich", "MenuFermer"};
  // The module window (the one of the windows shown that carries the general menu) and what it
  // showed; the windows the module showed, closed.
  const auto ouvrirModule = [agenda](const std::string& m) {
    const Ouverture o = ouvrir(agenda, QString::fromStdString(m));
    QWidget* hote = nullptr;
    for (QWidget* w : o.fenetres)
      if (auto* barre = w->findChild<QMenuBar*>(); barre && barre->findChild<QAction*>("MenuGen")) hote = w;
    if (!hote && !o.fenetres.empty()) hote = o.fenetres.front();
    return std::pair{hote, o.fenetres};
  };
  const auto fermerVivantes = [](const std::vector<QPointer<QWidget>>& fenetres) {
    std::vector<QWidget*> v;
    for (const QPointer<QWidget>& w : fenetres)
      if (w) v.push_back(w);
    fermer(v);
  };
  for (const std::string& m : modules) {
    QStringList items;
    {
      const auto [hote, fenetres] = ouvrirModule(m);
      auto* barre = hote ? hote->findChild<QMenuBar*>() : nullptr;
      std::function<void(const QList<QAction*>&)> parcourir = [&](const QList<QAction*>& actions) {
        for (QAction* a : actions) {
          if (a->isSeparator() || a->objectName().isEmpty() || a->objectName() == "MenuGen") continue;
          if (a->menu()) {
            parcourir(a->menu()->actions());
            continue;
          }
          if (exclus.contains(a->objectName()) || a->text().contains("Fermer")) continue;
          items.push_back(a->objectName());
        }
      };
      if (barre) parcourir(barre->actions());
      fermer(fenetres);
    }
    // Only the items that show a window of their own in a module window just opened: a reference
    // window opens with its editors, which its items then show alone (measured with it).
    for (const QString& item : items) {
      const auto [hote, fenetres] = ouvrirModule(m);
      std::vector<QPointer<QWidget>> ouvertes(fenetres.begin(), fenetres.end());
      const std::set<QWidget*> avant = fenetresVisibles();
      QAction* a = hote ? trouverAction(hote, item) : nullptr;
      if (a) {
        for (QObject* objet : a->associatedObjects())
          if (auto* menu = qobject_cast<QMenu*>(objet); menu && menu->actions().contains(a)) emit menu->aboutToShow();
      }
      if (a && a->isEnabled()) {
        a->trigger();
        attendreQue(
            [&] {
              for (QWidget* v : fenetresVisibles())
                if (!avant.count(v)) return true;
              return false;
            },
            // A window is shown by the action itself (or by the events it posts): no need to wait long.
            150);
        bool nouvelle = false;
        for (QWidget* v : fenetresVisibles())
          if (!avant.count(v)) {
            nouvelle = true;
            ouvertes.push_back(v);
          }
        if (nouvelle) {
          std::printf("L\t%s>%s\n", m.c_str(), item.toUtf8().constData());
          std::fflush(stdout);
        }
      }
      fermerVivantes(ouvertes);
    }
  }
  return 0;
}

// --- The conductor ------------------------------------------------------------------------------

// The main menu's items that open a window (not the backup, the re-initialisations nor the help).
const std::vector<std::string> kMenuPrincipal = {"MenuIdentification",
                                                 "MenuMouvements",
                                                 "MenuReproGeneral",
                                                 "MenuReproAgnelages",
                                                 "MenuReproSevragesBrebis",
                                                 "MenuReproSevragesAgneaux",
                                                 "MenuSanitaire",
                                                 "MenuViande",
                                                 "MenuLait",
                                                 "MenuProposExploitation",
                                                 "MenuProposAdresses",
                                                 "MenuProposAnimaux",
                                                 "MenuProposSanitaire",
                                                 "MenuParamètres",
                                                 "MenuEcran",
                                                 "MenuCalcul",
                                                 "MenuCourrier",
                                                 "MenuCalendrier",
                                                 "MenuImpression"};
// The windows whose menus open others.
const std::vector<std::string> kModules = {
    "MenuIdentification", "MenuMouvements",         "MenuReproGeneral",   "MenuSanitaire",     "MenuViande",
    "MenuLait",           "MenuProposExploitation", "MenuProposAdresses", "MenuProposAnimaux", "MenuProposSanitaire"};

struct Resultats {
  std::map<std::string, double> valeurs;
  std::vector<std::string> lignes;  // "L" lines
  std::string fenetres, messages;
  bool ok = false;
};

std::string programme;

// Every file of `dossier` read once, so that the program about to start finds them in the
// system's cache, as the raw read of a window's files does: a system that pages out the files left
// unread for a while (some do after a minute) would otherwise time the disk for the windows whose
// files the programs before them did not read.
void lireDossier(const fs::path& dossier) {
  std::error_code ec;
  std::vector<std::string> fichiers;
  for (fs::recursive_directory_iterator it(dossier, ec), fin; !ec && it != fin; it.increment(ec))
    if (it->is_regular_file(ec)) fichiers.push_back(fs::relative(it->path(), dossier, ec).string());
  const fs::path ici = fs::current_path(ec);
  fs::current_path(dossier, ec);
  if (!ec) lireBrut(fichiers);
  fs::current_path(ici, ec);
}

Resultats lancer(const fs::path& dossier, const std::vector<std::string>& arguments) {
  lireDossier(dossier);
  Resultats r;
  int tube[2];
  if (::pipe(tube) != 0) return r;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, tube[1], 1);
  posix_spawn_file_actions_addclose(&actions, tube[0]);
  const std::string lancement = std::to_string(Horloge::now().time_since_epoch().count());
  std::vector<std::string> args = {programme, "--enfant", dossier.string(), lancement};
  args.insert(args.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int e = posix_spawn(&pid, programme.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(tube[1]);
  if (e != 0) {
    ::close(tube[0]);
    return r;
  }
  std::string texte;
  char tampon[4096];
  for (ssize_t n; (n = ::read(tube[0], tampon, sizeof tampon)) > 0;) texte.append(tampon, static_cast<std::size_t>(n));
  ::close(tube[0]);
  int statut = 0;
  ::waitpid(pid, &statut, 0);
  r.ok = WIFEXITED(statut) && WEXITSTATUS(statut) == 0;
  std::size_t debut = 0;
  while (debut < texte.size()) {
    std::size_t fin = texte.find('\n', debut);
    if (fin == std::string::npos) fin = texte.size();
    const std::string ligne = texte.substr(debut, fin - debut);
    debut = fin + 1;
    if (ligne.rfind("R\t", 0) == 0) {
      const auto tab = ligne.find('\t', 2);
      r.valeurs[ligne.substr(2, tab - 2)] = std::atof(ligne.c_str() + tab + 1);
    } else if (ligne.rfind("L\t", 0) == 0) {
      r.lignes.push_back(ligne.substr(2));
    } else if (ligne.rfind("F\t", 0) == 0) {
      r.fenetres = ligne.substr(2);
    } else if (ligne.rfind("M\t", 0) == 0) {
      r.messages += (r.messages.empty() ? "" : " | ") + ligne.substr(2);
    }
  }
  return r;
}

double valeur(const Resultats& r, const std::string& cle) {
  const auto it = r.valeurs.find(cle);
  return it == r.valeurs.end() ? -1 : it->second;
}

// Another fresh program's figures taken in: each key's best.
void fusionner(Resultats& m, const Resultats& r) {
  if (!r.ok) return;
  if (!m.ok) {
    m = r;
    return;
  }
  for (auto& [cle, v] : m.valeurs)
    if (const double w = valeur(r, cle); w >= 0 && (v < 0 || w < v)) v = w;
}

void ecrireFerme(const fs::path& dossier, bool complete) {
  fs::create_directories(dossier);
  fs::current_path(dossier);
  if (!preparerDonnees()) std::exit(2);
  if (complete) ecrireFermeEntiere();
  fs::current_path(fs::temp_directory_path());
}

// What two rounds of programs opening the same window on the same folder may differ by.
double margeBruit(double premiereOuverture) { return std::max(2.0, 0.10 * premiereOuverture); }

const char* marque(bool tenu) { return tenu ? "tenu" : "MANQUÉ"; }
const char* guide(bool tenu) { return tenu ? "oui" : "non"; }

int conduire(int passages, const std::string& filtre) {
  const bool sansCible = std::getenv("KORVEL_BENCH_SANS_CIBLE") != nullptr;
  const fs::path racine = fs::temp_directory_path() / ("korvel-bench-ecran-" + std::to_string(::getpid()));
  fs::remove_all(racine);
  const fs::path complete = racine / "complete", initiale = racine / "initiale";
  // Qt's place for its runtime files, which a bare display session does not give.
  if (!std::getenv("XDG_RUNTIME_DIR")) {
    fs::create_directories(racine / "xdg");
    fs::permissions(racine / "xdg", fs::perms::owner_all);
    ::setenv("XDG_RUNTIME_DIR", (racine / "xdg").c_str(), 1);
  }
  ecrireFerme(complete, true);
  ecrireFerme(initiale, false);

  // The windows: the main menu's, then those the module windows' menus open, and the flock list
  // of the lots window's pop-up menu.
  std::vector<std::string> chemins = kMenuPrincipal;
  std::vector<std::string> listees = {"--lister"};
  listees.insert(listees.end(), kModules.begin(), kModules.end());
  // Its lines are kept even when it failed on the way (printed as it goes).
  const Resultats liste = lancer(initiale, listees);
  chemins.insert(chemins.end(), liste.lignes.begin(), liste.lignes.end());
  chemins.push_back("MenuMouvements>MenuFlotTroupeau");
  // --filtre: only the windows whose path holds that text (to look at a few).
  if (!filtre.empty())
    std::erase_if(chemins, [&](const std::string& c) { return c.find(filtre) == std::string::npos; });

  bool ok = liste.ok;
  std::printf(
      "\nÉcran X : de l'action du menu à la fin de la première peinture complète (1re : meilleur des programmes "
      "lancés, au plus %d par dossier tant qu'une cible est manquée, puis %d de plus une fois les autres fenêtres "
      "mesurées ; encore : meilleur de 2 dans le même ; cible : au plus init + 4 x brut + le bruit de la mesure, "
      "2 ms ou 10 %% de init)\n",
      passages, passages);
  std::printf("%-52s %9s %9s %8s %6s %7s  %-8s %9s %9s %7s  %-8s %s\n", "fenêtre (chemin des menus)", "1re ms",
              "1re init", "brut ms", "fich.", "ratio", "cible", "encore ms", "enc. init", "ratio", "cible",
              "guide <150 / <100 ms  prog.  fenêtres");
  // One fresh program on each folder; while a target is missed, one more on each (at most
  // `passages`), each figure the best of them: a window that holds is not run again.
  struct Mesure {
    std::string chemin;
    Resultats r, i;  // full-size farm, first-run folder
    int programmes = 0;
    bool tenuP = false, tenuE = false;
    double p = -1, pi = -1, b = -1, e = -1, ei = -1;
  };
  const auto mesurer = [&](Mesure& m, int jusqua) {
    while (m.programmes < jusqua && !(m.tenuP && m.tenuE)) {
      ++m.programmes;
      fusionner(m.r, lancer(complete, {"--fenetre", m.chemin}));
      fusionner(m.i, lancer(initiale, {"--fenetre", m.chemin}));
      if (!m.r.ok || !m.i.ok) continue;
      m.p = valeur(m.r, "premiere"), m.pi = valeur(m.i, "premiere"), m.b = valeur(m.r, "brut");
      m.e = valeur(m.r, "encore"), m.ei = valeur(m.i, "encore");
      // The data's own cost: at most 4 times the raw read of the files the window read, beyond the
      // measure's own noise.
      m.tenuP = m.p >= 0 && m.pi >= 0 && m.p <= m.pi + margeBruit(m.pi) + kRatioMax * m.b;
      m.tenuE = m.e >= 0 && m.ei >= 0 && m.e <= m.ei + margeBruit(m.ei) + kRatioMax * m.b;
    }
  };
  std::vector<Mesure> mesures;
  for (const std::string& c : chemins) {
    mesures.emplace_back().chemin = c;
    mesurer(mesures.back(), passages);
  }
  // A window still missed is run again once every other window was, as many programs more: a
  // spell of the machine's other work that lasted through its first programs (its host's, on a
  // virtual machine) has passed by then, while a cost of its own shows again.
  for (Mesure& m : mesures)
    if (m.r.ok && m.i.ok) mesurer(m, 2 * passages);

  double demarrage = -1, demarrageInitial = -1;
  for (const Mesure& m : mesures) {
    const Resultats &r = m.r, &i = m.i;
    const double p = m.p, pi = m.pi, b = m.b, e = m.e, ei = m.ei;
    if (!r.ok || !i.ok) {
      std::printf("%-52s en erreur%s%s\n", m.chemin.c_str(), r.messages.empty() ? "" : " : ", r.messages.c_str());
      ok = false;
      continue;
    }
    const double d = valeur(r, "demarrage"), di = valeur(i, "demarrage");
    if (d >= 0 && (demarrage < 0 || d < demarrage)) demarrage = d;
    if (di >= 0 && (demarrageInitial < 0 || di < demarrageInitial)) demarrageInitial = di;
    ok = ok && m.tenuP && m.tenuE;
    // The ratio: what the full-size farm adds, in raw reads of its files (none shown when they are
    // read in no time).
    const auto ratio = [b](double plein, double neuf) {
      char t[32];
      if (b < 0.05)
        std::snprintf(t, sizeof t, "%7s", "-");
      else
        std::snprintf(t, sizeof t, "%7.2f", (plein - neuf) / b);
      return std::string(t);
    };
    std::printf("%-52s %9.1f %9.1f %8.2f %6.0f %s  %-8s %9.1f %9.1f %s  %-8s %s / %s  %d  %s%s%s\n", m.chemin.c_str(),
                p, pi, b, valeur(r, "fichiers"), ratio(p, pi).c_str(), marque(m.tenuP), e, ei, ratio(e, ei).c_str(),
                marque(m.tenuE), guide(p < 150), guide(e < 100), m.programmes, r.fenetres.c_str(),
                r.messages.empty() ? "" : "  messages : ", r.messages.c_str());
  }
  std::printf("%-52s %9.1f %9.1f   (du lancement du programme à la fenêtre principale peinte)\n",
              "Démarrage jusqu'à la fenêtre principale", demarrage, demarrageInitial);

  // The sorts and searches.
  const Resultats t = lancer(complete, {"--tris"});
  std::printf("\n%-52s %10s %10s %8s  %s\n", "tri, recherche, recharge (meilleur de 3)", "ms", "brut ms", "ratio",
              "cibles");
  if (!t.ok) {
    std::printf("tris et recherches en erreur%s\n", t.messages.c_str());
    ok = false;
  }
  for (const auto& [cle, v] : t.valeurs) {
    const auto point = cle.find('.');
    if (point == std::string::npos) continue;  // the program's start, printed with the windows
    const std::string liste = cle.substr(0, point), nom = cle.substr(point + 1);
    if (nom == "brut") continue;
    const double b = valeur(t, liste + ".brut");
    const bool tenu = v >= 0 && (v <= kRatioMax * b || (b < kBrutRapide && v <= kDelaiRapide));
    ok = ok && tenu;
    std::printf("%-52s %10.3f %10.3f %8.2f  <= 4x%s  %s\n", cle.c_str(), v, b, b > 0 ? v / b : 0,
                b < kBrutRapide ? " ou <= 20 ms" : "", marque(tenu));
  }

  // The memory with every window of the main menu open.
  const Resultats m = lancer(complete, [] {
    std::vector<std::string> a = {"--memoire"};
    a.insert(a.end(), kMenuPrincipal.begin(), kMenuPrincipal.end());
    return a;
  }());
  const Resultats mi = lancer(initiale, [] {
    std::vector<std::string> a = {"--memoire"};
    a.insert(a.end(), kMenuPrincipal.begin(), kMenuPrincipal.end());
    return a;
  }());
  const double mo = valeur(m, "memoire"), moi = valeur(mi, "memoire");
  const bool tenuM = m.ok && mi.ok && mo <= 2 * moi;
  ok = ok && tenuM;
  std::printf("\n%-52s %8.1f Mo (%2.0f fenêtres)  dossier neuf %8.1f Mo  <= 2x  %s   guide < 200 Mo : %s\n",
              "Mémoire résidente au plus haut, menu principal ouvert", mo, valeur(m, "fenetres"), moi, marque(tenuM),
              guide(mo < 200));

  fs::remove_all(racine);
  std::printf("%s\n", ok ? "Écran X : toutes les cibles sont tenues." : "Écran X : cibles manquées.");
  return ok || sansCible ? 0 : 1;
}

int enfant(int argc, char** argv) {
  // argv: programme --enfant DOSSIER LANCEMENT MODE [ARGUMENTS...]
  fs::current_path(argv[2]);
  const Horloge::time_point lancement{Horloge::duration{std::strtoll(argv[3], nullptr, 10)}};
  int n = 1;
  Application app(n, argv);
  QApplication::setApplicationName("Korvel");
  // The text cursor does not blink: its repaints every half second are not the window's.
  QApplication::setCursorFlashTime(0);
  Lectures l;
  lectures = &l;
  app::VerrouDossier verrou;
  QWidget* agenda = demarrerProgramme(lancement, verrou);
  if (!agenda) return 2;
  const std::string mode = argv[4];
  std::vector<std::string> reste(argv + 5, argv + argc);
  int statut = 3;
  if (mode == "--fenetre" && reste.size() == 1)
    statut = enfantFenetre(agenda, reste[0]);
  else if (mode == "--memoire")
    statut = enfantMemoire(agenda, reste);
  else if (mode == "--tris")
    statut = enfantTris(agenda);
  else if (mode == "--lister")
    statut = enfantLister(agenda, reste);
  std::fflush(stdout);
  // The windows' own closing is not measured.
  std::_Exit(statut);
}

}  // namespace
}  // namespace korvel::bench::ecran

int main(int argc, char** argv) {
  using namespace korvel::bench::ecran;
  programme = fs::canonical("/proc/self/exe").string();
  if (argc >= 5 && std::strcmp(argv[1], "--enfant") == 0) return enfant(argc, argv);
  if (qgetenv("QT_QPA_PLATFORM") != "xcb" || qgetenv("DISPLAY").isEmpty()) {
    std::fprintf(stderr,
                 "bench_ecran : un écran X est attendu (QT_QPA_PLATFORM=xcb et DISPLAY), "
                 "lancé par scripts/ecran-reel.sh\n");
    return 2;
  }
  int passages = 5;
  std::string filtre;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--passages") == 0) passages = std::max(1, std::atoi(argv[i + 1]));
    if (std::strcmp(argv[i], "--filtre") == 0) filtre = argv[i + 1];
  }
  return conduire(passages, filtre);
}
