#include <QAction>
#include <QCalendarWidget>
#include <QClipboard>
#include <QDate>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBrowser>
#include <fstream>
#include <functional>
#include <memory>

#include "Agenda.h"
#include "ChampsBruts.h"
#include "Compteur.h"
#include "ContenuInitial.h"
#include "Dates.h"
#include "Essai.h"
#include "Ferme.h"
#include "FichierEnregistrements.h"
#include "Grille.h"
#include "ImpressionAgenda.h"
#include "Initialisation.h"
#include "Listes.h"
#include "EssaiBoites.h"
#include "Impressions.h"
#include "Modules.h"
#include "Partage.h"
#include "ReglesAgenda.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;

class FenetreAgenda : public test::EssaiFenetres {
 protected:
  FenetreAgenda() {
    app::enregistrerModules();
    app::Agenda::terminer = [this] { ++fins_; };
    // The agenda shows the months of today's year: the tests run on a day of their own.
    fixerJour(DateCivile{2030, 6, 15});
  }
  ~FenetreAgenda() override { app::Agenda::terminer = nullptr; }
  app::Agenda* ouvrir() {
    auto* a = ui::charger<app::Agenda>("Agenda");
    EXPECT_TRUE(a);
    return a;
  }
  // The month grid and row of a day.
  static std::pair<ui::Grille*, int> jour(app::Agenda* a, const QString& date) {
    for (int i = 0; i < a->nombreDeGrilles(); ++i) {
      ui::Grille* g = a->grilleDuMois(i);
      for (int r = 1; r < g->lignes(); ++r)
        if (g->texte(r, app::ColDate) == date) return {g, r};
    }
    return {nullptr, 0};
  }
  static QString date(int mois, int jourDuMois) {
    return QDate(aujourdhui().annee, mois, jourDuMois).toString("dd/MM/yyyy");
  }
  int fins_ = 0;
};

TEST_F(FenetreAgenda, PaintsTheEntriesOfTheYearWithTheirColours) {
  test::ajouterEntreeAgenda(date(3, 7).toStdString(), "Viande", "15 Aliment 1");
  test::ajouterEntreeAgenda(date(3, 7).toStdString(), "Sanitaire", "Rémanence");
  test::ajouterEntreeAgenda(date(3, 8).toStdString(), "Divers", "Rendez-vous");
  const int efface = test::ajouterEntreeAgenda(date(3, 9).toStdString(), "Identification", "Entrée");
  ASSERT_TRUE(app::supprimerEntree(efface));
  test::ajouterEntreeAgenda(date(3, 10).toStdString(), "Lait", "Contrôle");
  test::poser("\\Agendas\\" + QDate(aujourdhui().annee, 3, 8).toString("yyyyMMdd").toStdString() + ".rtf",
              "{\\rtf1\\ansi Tonte des brebis du lot 2\\par}");

  app::Agenda* a = ouvrir();
  EXPECT_TRUE(a->windowTitle().endsWith("  -  Version 1.06"));
  auto [g, r] = jour(a, date(3, 7));
  ASSERT_TRUE(g);
  EXPECT_EQ(g->couleurFond(r, app::ColViande), QColor(255, 0, 0));
  EXPECT_EQ(g->texte(r, app::ColViande), "V");
  EXPECT_EQ(g->couleurFond(r, app::ColRemanence), QColor(0, 200, 255));
  auto [g8, r8] = jour(a, date(3, 8));
  EXPECT_EQ(g8->couleurFond(r8, app::ColDivers), QColor(0, 180, 0));
  EXPECT_EQ(g8->texte(r8, app::ColNote), "Tonte des brebi");  // 15 characters of the note
  auto [g9, r9] = jour(a, date(3, 9));
  EXPECT_EQ(g9->texte(r9, app::ColIdentification), "");    // deleted entry
  auto [g10, r10] = jour(a, date(3, 10));
  for (const auto& l : app::legende()) EXPECT_EQ(g10->texte(r10, l.colonne), "") << l.libelle;  // "Lait"
}

// A day's note that another editor began with a UTF-8 byte-order mark: its text alone, in the
// day's pane and in the year's note column.
TEST_F(FenetreAgenda, ADayNoteBegunWithAByteOrderMarkShowsItsTextAlone) {
  test::poser("\\Agendas\\" + QDate(aujourdhui().annee, 3, 8).toString("yyyyMMdd").toStdString() + ".rtf",
              "\xEF\xBB\xBF{\\rtf1\\ansi Tonte des brebis du lot 2\\par}");
  app::Agenda* a = ouvrir();
  a->choisirJour(date(3, 8));
  EXPECT_EQ(test::controle<QTextBrowser>(a, "BlocNotes")->toPlainText(), "Tonte des brebis du lot 2");
  auto [g, r] = jour(a, date(3, 8));
  ASSERT_TRUE(g);
  EXPECT_EQ(g->texte(r, app::ColNote), "Tonte des brebi");
}

TEST_F(FenetreAgenda, OneGridPerMonthWithTheDayNames) {
  app::Agenda* a = ouvrir();
  const int mois = aujourdhui().mois;
  EXPECT_EQ(a->nombreDeGrilles(), mois == 1 || mois == 12 ? 13 : 12);
  auto [g, r] = jour(a, date(2, 1));
  ASSERT_TRUE(g);
  EXPECT_EQ(g->lignes(), QDate(aujourdhui().annee, 2, 1).daysInMonth() + 1);
  const QString attendu = QString::fromStdString(jourSemaine(numeroJourSemaine(date(2, 1).toStdString()))) + " 01";
  EXPECT_EQ(g->texte(r, app::ColJour), attendu);
}

TEST_F(FenetreAgenda, DeletingADayEntryAfterYesKeepingItAfterNo) {
  const int n = test::ajouterEntreeAgenda(date(4, 2).toStdString(), "Divers", "Livraison", "", "", "paille");
  app::Agenda* a = ouvrir();
  a->choisirJour(date(4, 2));
  auto* liste = test::grille(a, "Agenda_Grille");
  ASSERT_TRUE(liste);
  ASSERT_EQ(liste->texte(1, 0), QString::number(n));
  EXPECT_EQ(liste->texte(1, 3), "Livraison");
  liste->setLigne(1);

  const std::string avant = test::octets("\\Agendas\\Agenda.fic");
  messages().reponses = {false};
  a->supprimerEntreeChoisie();
  EXPECT_EQ(test::octets("\\Agendas\\Agenda.fic"), avant);
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(messages().journal[0].texte, "CONFIRMATION DE LA SUPPRESSION ?");
  EXPECT_EQ(messages().journal[0].icone, ui::Icone::Critique);

  liste->setLigne(1);
  messages().reponses = {true};
  a->supprimerEntreeChoisie();
  const std::string apres = test::octets("\\Agendas\\Agenda.fic");
  EXPECT_EQ(apres.substr(12, 20), "@@@                 ");
  EXPECT_EQ(apres.substr(0, 12), avant.substr(0, 12));
  EXPECT_EQ(apres.substr(32), avant.substr(32));
  EXPECT_EQ(liste->texte(1, 0), "");
  EXPECT_EQ(jour(a, date(4, 2)).first->texte(jour(a, date(4, 2)).second, app::ColDivers), "");
}

// What the month grids and the day's list show: every cell's text and colour.
QStringList cellulesAffichees(app::Agenda& a) {
  QStringList c;
  const auto grille = [&](const ui::Grille& g) {
    for (int r = 0; r < g.lignes(); ++r)
      for (int k = 0; k < g.colonnes(); ++k) c << g.texte(r, k) + "|" + g.couleurFond(r, k).name();
    c << "--";
  };
  for (int i = 0; i < a.nombreDeGrilles(); ++i) grille(*a.grilleDuMois(i));
  grille(*test::grille(&a, "Agenda_Grille"));
  return c;
}

// Another program's write: the first entry copied at the end of the agenda on another day, the
// count raised.
void ajouterParUnAutreProgramme(const std::string& jourDate) {
  std::string agenda = test::octets("\\Agendas\\Agenda.fic");
  const auto taille = static_cast<std::size_t>(compteurs::Agenda.longueur);
  std::string entree = agenda.substr(0, taille);
  const Champ<EnrAgenda>& dateRdv = champ<EnrAgenda>("DateRdv");
  entree.replace(static_cast<std::size_t>(dateRdv.position), jourDate.size(), jourDate);
  const int n = lireCompteur(compteurs::Agenda) + 1;
  entree.replace(0, 2, std::string{static_cast<char>(n & 0xFF), static_cast<char>(n >> 8)});
  agenda.resize(static_cast<std::size_t>(n - 1) * taille);
  std::ofstream(chemin("\\Agendas\\Agenda.fic"), std::ios::binary) << agenda << entree;
  std::ofstream(chemin("\\Agendas\\CourAgenda.fic"), std::ios::binary) << n << "\r\n";
}

// Activated again, the agenda shows what a window opened anew shows, whatever changed since: the
// entries read again once their files changed (by this program or another), the notes each time.
// With nothing changed it writes and redraws nothing.
TEST_F(FenetreAgenda, ARechargeShowsWhatAWindowOpenedAnewShows) {
  const std::string note = "\\Agendas\\" + QDate(aujourdhui().annee, 4, 3).toString("yyyyMMdd").toStdString() + ".rtf";
  struct Cas {
    const char* nom;
    std::function<void(app::Agenda&)> changer;
    bool grillesRedessinees, listeReecrite;
  };
  const std::vector<Cas> cas = {
      {"rien", [](app::Agenda&) {}, false, false},
      {"une entrée du jour ajoutée",
       [&](app::Agenda&) { test::ajouterEntreeAgenda(date(4, 2).toStdString(), "Sanitaire", "Vaccin", "FR7"); }, true,
       true},
      {"l'entrée du jour effacée", [](app::Agenda&) { ASSERT_TRUE(app::supprimerEntree(1)); }, true, true},
      {"une entrée ajoutée par un autre programme",
       [&](app::Agenda&) { ajouterParUnAutreProgramme(date(5, 9).toStdString()); }, true, true},
      {"une entrée qui ne se peint pas", [&](app::Agenda&) { test::ajouterEntreeAgenda(date(5, 9).toStdString(), "Lait"); },
       false, true},
      {"une note écrite", [&](app::Agenda&) { test::poser(note, "{\\rtf1\\ansi Tonte\\par}"); }, true, false},
      {"l'année changée puis revenue",
       [](app::Agenda& a) {
         a.afficherAnnee(aujourdhui().annee + 1);
         a.afficherAnnee(aujourdhui().annee);
       },
       true, false},
  };
  for (const bool avecNote : {false, true})
    for (const Cas& c : cas) {
      SCOPED_TRACE(std::string(c.nom) + (avecNote ? ", une note déjà là" : ""));
      test::DossierTemporaire dossier;
      ASSERT_TRUE(preparerDonnees());
      test::ajouterEntreeAgenda(date(4, 2).toStdString(), "Divers", "Livraison", "", "", "paille");
      test::ajouterEntreeAgenda(date(4, 3).toStdString(), "Viande", "Pesée");
      if (avecNote) test::poser(note, "{\\rtf1\\ansi Foin\\par}");
      app::Agenda a;
      a.chargement();
      a.choisirJour(date(4, 2));
      a.Recharge();
      std::vector<std::unique_ptr<QSignalSpy>> redessins;
      for (int i = 0; i < a.nombreDeGrilles(); ++i)
        redessins.push_back(std::make_unique<QSignalSpy>(&a.grilleDuMois(i)->modele(), &QAbstractItemModel::modelReset));
      QSignalSpy liste(&test::grille(&a, "Agenda_Grille")->modele(), &QAbstractItemModel::dataChanged);
      c.changer(a);
      if (HasFatalFailure()) return;
      a.Recharge();
      if (c.nom != std::string("l'année changée puis revenue")) {
        int n = 0;
        for (const auto& r : redessins) n += static_cast<int>(r->count());
        EXPECT_EQ(n > 0, c.grillesRedessinees);
      }
      EXPECT_EQ(liste.count() > 0, c.listeReecrite);
      app::Agenda neuve;
      neuve.chargement();
      neuve.choisirJour(date(4, 2));
      EXPECT_EQ(cellulesAffichees(a), cellulesAffichees(neuve));
    }
}

TEST_F(FenetreAgenda, ReinitialisationsAskAndLeaveExactlyTheirFiles) {
  test::ajouterEntreeAgenda(date(5, 1).toStdString(), "Divers", "x");
  test::ajouterAnimal(test::animalVierge("FR1"));
  test::poser("\\Propos\\Animaux\\Races.fic", "modifiée");
  app::Agenda* a = ouvrir();

  // No to the first question: nothing changes.
  messages().reponses = {false};
  ASSERT_TRUE(test::cliquer(a, "MenuInitProp"));
  EXPECT_EQ(test::octets("\\Propos\\Animaux\\Races.fic"), "modifiée");
  messages().reponses = {true};
  ASSERT_TRUE(test::cliquer(a, "MenuInitProp"));
  EXPECT_EQ(test::octets("\\Propos\\Animaux\\Races.fic"), fichierInitial("\\Propos\\Animaux\\Races.fic")->octets);
  EXPECT_EQ(textesAffiches().back(), "CONFIRMATION DE LA REINITIALISATION ?");
  EXPECT_FALSE(test::octets("\\Identite\\Identites.fic").empty());

  // The records' re-initialisation asks twice; No to the second leaves everything.
  messages().journal.clear();
  messages().reponses = {true, false};
  ASSERT_TRUE(test::cliquer(a, "MenuInitFic"));
  EXPECT_EQ(messages().journal.size(), 2u);
  EXPECT_FALSE(test::octets("\\Identite\\Identites.fic").empty());
  messages().reponses = {true, true};
  ASSERT_TRUE(test::cliquer(a, "MenuInitFic"));
  EXPECT_FALSE(fs::exists("Identite/Identites.fic"));
  EXPECT_FALSE(fs::exists("Agendas/Agenda.fic"));
  EXPECT_EQ(test::octets("\\Agendas\\CourAgenda.fic"), "0\r\n");
  EXPECT_EQ(test::octets("\\Identite\\CourIdentites.fic"), "0\r\n");
  EXPECT_EQ(test::octets("\\Propos\\Animaux\\Races.fic"), fichierInitial("\\Propos\\Animaux\\Races.fic")->octets);
}

TEST_F(FenetreAgenda, EveryModuleItemIsPresentAndUnbuiltOnesAreDisabled) {
  app::Agenda* a = ouvrir();
  const char* items[] = {"MenuIdentification", "MenuMouvements", "MenuRepro",  "MenuReproGeneral",
                         "MenuReproAgnelages", "MenuReproSevragesBrebis", "MenuReproSevragesAgneaux",
                         "MenuSanitaire", "MenuViande", "MenuLait", "MenuProposExploitation", "MenuProposAdresses",
                         "MenuProposAnimaux", "MenuProposSanitaire", "MenuParamètres", "MenuEcran", "MenuCalcul",
                         "MenuCourrier", "MenuCalendrier", "MenuSauvegardes", "MenuImpression", "MenuInitProp", "MenuInitFic", "MenuAide"};
  for (const char* nom : items) EXPECT_TRUE(test::action(a, nom)) << nom;
  EXPECT_TRUE(test::action(a, "MenuParamètres")->isEnabled());
  EXPECT_TRUE(test::action(a, "MenuCalcul")->isEnabled());
  EXPECT_EQ(test::action(a, "MenuMouvements")->isEnabled(), ui::estDisponible("Mouvements"));
  EXPECT_EQ(test::action(a, "MenuSanitaire")->isEnabled(), ui::estDisponible("Sanitaire"));
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(test::controle(a, QString("Command1_%1").arg(i))) << i;
}

TEST_F(FenetreAgenda, ModuleItemsCloseTheAppointmentWindowsFirst) {
  app::Agenda* a = ouvrir();
  const QStringList rendezVous = {"Ident_Agenda",  "PropAgendaIdent",  "Mvts_Agenda",    "PropAgendaMvts",
                                  "Lait_Agenda",   "PropAgendaLait",   "Divers_Agenda",  "PropAgendaDivers"};
  for (const QString& nom : rendezVous) ASSERT_TRUE(ui::afficher(nom)) << nom.toStdString();
  ASSERT_TRUE(test::cliquer(a, "MenuParamètres"));
  for (const QString& nom : rendezVous) EXPECT_FALSE(ui::estChargee(nom)) << nom.toStdString();
  EXPECT_TRUE(ui::estChargee("Paramètres"));
}

TEST_F(FenetreAgenda, QuitEndsAndTheLogoUpdatesTheYoungCategoriesFirst) {
  auto agneau = test::animalVierge("FR2");
  agneau.identite.Categorie = "Agneaux < 60 jours";
  agneau.identite.DateNaissance = ajouterJours(dateDuJourSysteme(), -90);
  const int n = test::ajouterAnimal(agneau);
  app::Agenda* a = ouvrir();
  QMouseEvent clic(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(test::controle(a, "Label3"), &clic);
  EXPECT_EQ(fins_, 1);
  EXPECT_EQ(FichierEnregistrements<EnrIdentite>("\\Identite\\Identites.fic").lire(n).Categorie, "Agneaux < 60 jours");
  QApplication::sendEvent(test::controle(a, "Image1"), &clic);
  EXPECT_EQ(fins_, 2);
  EXPECT_EQ(FichierEnregistrements<EnrIdentite>("\\Identite\\Identites.fic").lire(n).Categorie, "Agneaux < 1 an");
}

TEST_F(FenetreAgenda, EndingTheProgramRunsTheClosingWorkOfTheWindowsLeftOpen) {
  for (const char* moyen : {"Label3", "Image1"}) {
    SCOPED_TRACE(moyen);
    app::Agenda* a = ouvrir();
    // An entry-cause editor and an appointment-object editor left open with a new row each, and a
    // module window with its child windows.
    auto* causes = ui::afficher("PropAnimEntrées");
    ASSERT_TRUE(causes);
    test::controle<QLineEdit>(causes, "Text1")->setText("Entrée Don");
    test::controle<QLineEdit>(causes, "Text2")->setText("D");
    ASSERT_TRUE(test::cliquer(causes, "Command1"));
    auto* objets = ui::afficher("PropAgendaIdent");
    ASSERT_TRUE(objets);
    test::controle<QLineEdit>(objets, "Text1")->setText("Pesée");
    ASSERT_TRUE(test::cliquer(objets, "Command1"));
    ASSERT_TRUE(ui::afficher("PropExpl"));
    ASSERT_TRUE(ui::estChargee("PropExplCultures"));
    const int fins = fins_;
    QMouseEvent clic(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(test::controle(a, moyen), &clic);
    test::traiterEvenements();
    EXPECT_EQ(fins_, fins + 1);
    EXPECT_EQ(ui::fenetresChargees(), QStringList{"Agenda"}) << "only the main window is left";
    EXPECT_EQ(lireListe("\\Propos\\Animaux\\Entrées.fic").back().Libelle, "D  Entrée Don");
    EXPECT_EQ(lireListe("\\Propos\\Agendas\\Ident.fic").back().Libelle, "Pesée");
    EXPECT_TRUE(messages().journal.empty());
    ASSERT_TRUE(initialiserPropositions());
  }
}

TEST_F(FenetreAgenda, CalendarWindowCopiesTheChosenDate) {
  app::Agenda* a = ouvrir();
  ASSERT_TRUE(test::cliquer(a, "MenuCalendrier"));
  QWidget* c = ui::fenetre("Calendrier");
  ASSERT_TRUE(c);
  test::controle<QCalendarWidget>(c, "MonthView")->setSelectedDate(QDate(2009, 3, 5));
  ASSERT_TRUE(test::cliquer(c, "Copier la date"));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "05/03/2009");
}

TEST_F(FenetreAgenda, PrintedAgendaListHoldsTheEntriesOfThePeriod) {
  test::poser("\\ExplAdmin.fic", "\"GAEC du Pr\xE9\",\"0123456789\",\"\",\"Le Bourg\",\"12000\",\"Rodez\"\r\n");
  test::ajouterEntreeAgenda(date(6, 2).toStdString(), "Divers", "Livraison paille", "", "0001 Brebis");
  test::ajouterEntreeAgenda(date(7, 2).toStdString(), "Viande", "Pesée hors période");
  ouvrir();
  auto* sheet = ui::charger<app::ImpressionAgenda>("Agenda_Impression");
  ASSERT_TRUE(sheet);
  test::saisir(test::controle(sheet, "MaskEdBoxDate_0"), date(6, 1));
  test::saisir(test::controle(sheet, "MaskEdBoxDate_1"), date(6, 30));
  const QString texte = test::imprimerEnTexte([&] { EXPECT_TRUE(sheet->imprimer()); });
  EXPECT_TRUE(texte.contains("Livraison paille")) << texte.toStdString();
  EXPECT_FALSE(texte.contains("hors période"));
  EXPECT_TRUE(texte.contains("GAEC du Pré"));
  EXPECT_TRUE(texte.contains("Page 1"));
  // A period that ends before it begins is refused.
  test::saisir(test::controle(sheet, "MaskEdBoxDate_1"), date(5, 1));
  EXPECT_FALSE(sheet->imprimer());
  EXPECT_EQ(textesAffiches().back(), "Dates non concordantes");
}


// The main window opened on a day of each month of the year, shown as the program shows it
// (maximized), then resized as a breeder may: the grid at the left edge of the months is the month
// before the current one, whole, with nothing of an earlier month in view; January also shows
// December of the year before, December January of the year after.
class AgendaAuDemarrage : public FenetreAgenda, public testing::WithParamInterface<int> {
 protected:
  // The leftmost grid that shows anything in the months' area, and its left edge in that area.
  static std::pair<int, int> premiereGrilleEnVue(app::Agenda* a) {
    auto* zone = test::controle<QScrollArea>(a, "Defilement");
    for (int i = 0; i < a->nombreDeGrilles(); ++i) {
      ui::Grille* g = a->grilleDuMois(i);
      const int gauche = g->mapTo(zone->viewport(), QPoint(0, 0)).x();
      if (gauche + g->width() > 0) return {i, gauche};
    }
    return {-1, 0};
  }
};

TEST_P(AgendaAuDemarrage, TheMonthBeforeTheCurrentOneComesFirstOnceTheWindowHasItsSize) {
  const int mois = GetParam();
  fixerAujourdhui(DateCivile{2030, mois, 15});
  app::Agenda* a = ouvrir();
  ASSERT_TRUE(a);
  EXPECT_EQ(partage::DateDuJour, QDate(2030, mois, 15).toString("dd/MM/yyyy"));
  const int grilles = mois == 1 || mois == 12 ? 13 : 12;
  ASSERT_EQ(a->nombreDeGrilles(), grilles);
  const char* const noms[] = {"Janvier", "Février", "Mars",      "Avril",   "Mai",      "Juin",
                              "Juillet", "Août",    "Septembre", "Octobre", "Novembre", "Décembre"};
  const int moisAvant = mois == 1 ? 12 : mois - 1;
  const QString attendu = QString::fromUtf8(noms[moisAvant - 1]) + (mois == 1 ? " 2029" : " 2030");
  if (mois == 1) {
    EXPECT_EQ(a->grilleDuMois(0)->texte(0, app::ColJour), "Décembre 2029");
  }
  if (mois == 12) {
    EXPECT_EQ(a->grilleDuMois(12)->texte(0, app::ColJour), "Janvier 2031");
  }

  auto* zone = test::controle<QScrollArea>(a, "Defilement");
  const int espace = 6 + zone->widget()->layout()->contentsMargins().left();
  a->showMaximized();
  test::activer(a);
  for (const QSize taille : {QSize(), QSize(900, 600), QSize(1260, 700)}) {
    if (taille.isValid()) {
      a->showNormal();
      a->resize(taille);
      test::traiterEvenements();
    }
    const auto [premiere, gauche] = premiereGrilleEnVue(a);
    ASSERT_GE(premiere, 0);
    EXPECT_EQ(a->grilleDuMois(premiere)->texte(0, app::ColJour), attendu)
        << "month " << mois << ", window " << a->width() << "x" << a->height();
    EXPECT_GE(gauche, 0);
    EXPECT_LE(gauche, espace);
  }
  // Once the breeder scrolls, the months stay where they are put.
  zone->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
  EXPECT_EQ(a->moisEnTete(), -1);
  a->resize(1000, 600);
  test::traiterEvenements();
  EXPECT_EQ(zone->horizontalScrollBar()->value(), 0);
  // Scrolled to the end, they stay there when the window repaints them (each activation).
  zone->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
  const int fin = zone->horizontalScrollBar()->value();
  a->Recharge();
  test::traiterEvenements();
  EXPECT_EQ(zone->horizontalScrollBar()->value(), fin);
}

INSTANTIATE_TEST_SUITE_P(ChaqueMois, AgendaAuDemarrage, testing::Range(1, 13));

}  // namespace
}  // namespace korvel
