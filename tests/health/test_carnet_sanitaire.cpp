// The health booklet, driven offscreen from the health window's menu on small farms: its opening on
// the last 365 days, the rows of the interventions of a period with their prescription lines, the
// posology texts and the sale dates, the repeated and blank lines, an intervention with more lines
// than a hundred, the period's checks with their beeps and messages, and the printed booklet.
#include <QCalendarWidget>
#include <QMenuBar>

#include "BoiteMasquee.h"
#include "Calendrier.h"
#include "CarnetSanitaire.h"
#include "Champs.h"
#include "Chemins.h"
#include "EssaiBoites.h"
#include "EssaiSanitaire.h"
#include "Ferme.h"
#include "Impression.h"
#include "Impressions.h"
#include "InterventionsSanitaires.h"
#include "Lisibilite.h"
#include "Parametres.h"
#include "SanitaireCarnet.h"

namespace korvel {
namespace {

using sanitaire::Sanitaire_Carnet;

class CarnetSanitaireFenetre : public test::EssaiSanitaire {
 protected:
  // "Carnet sanitaire" of the health window (opened first when `f` is null), with DateDuJour `jour`.
  Sanitaire_Carnet* carnet(sanitaire::Sanitaire* f = nullptr, const QString& jour = "15/03/2010") {
    if (!f) f = ouvrir();
    partage::DateDuJour = jour;
    EXPECT_TRUE(test::action(f, "MenuCarnetSanitaire")->isEnabled());
    EXPECT_TRUE(test::cliquer(f, "MenuCarnetSanitaire"));
    test::traiterEvenements();
    auto* c = qobject_cast<Sanitaire_Carnet*>(ui::fenetre(sanitaire::kCarnet));
    EXPECT_NE(c, nullptr);
    return c;
  }

  static int intervention(const std::string& date, const std::string& ordonnance, const std::string& numero = "FR4000000001",
                          const std::string& objet = "Mammite", const std::string& intervenant = "") {
    EnrMedic e = test::interventionVierge(1, numero, date, objet);
    e.NumOrdonnance = ordonnance;
    e.Intervenant = intervenant;
    return test::ajouterIntervention(e);
  }

  struct Ligne {
    std::string ordonnance, nom, quantite, unite, par, fois;
    int mode = 0;
    std::string jours, lait, viande, debut, fin;
  };
  static int ligneOrdo(const Ligne& l) {
    EnrOrdo o = test::ligneOrdonnanceVierge(l.ordonnance, l.nom);
    o.Quantite = l.quantite;
    o.Unite = l.unite;
    o.Par = l.par;
    o.FoisParJour = l.fois;
    o.ModeFrequence = static_cast<std::int16_t>(l.mode);
    o.Jours = l.jours;
    o.RemanenceLait = l.lait;
    o.RemanenceViande = l.viande;
    o.DebutTraitement = l.debut;
    o.FinTraitement = l.fin;
    return test::ajouterLigneOrdonnance(o);
  }
  static int produit(const std::string& ordonnance, const std::string& nom, const std::string& quantite = "",
                     const std::string& fin = "") {
    Ligne l;
    l.ordonnance = ordonnance;
    l.nom = nom;
    l.quantite = quantite;
    l.fin = fin;
    return ligneOrdo(l);
  }

  // A row's cells in the columns that show the booklet (2 to 11).
  static QStringList cellules(ui::Grille* g, int r) { return ligne(g, r).mid(2); }
  static bool ombree(ui::Grille* g, int r) {
    for (int c = 0; c < sanitaire::kColonnesCarnet; ++c)
      if (g->couleurFond(r, c) != ui::kJauneClair) return false;
    return true;
  }
  static bool blanche(ui::Grille* g, int r) {
    for (int c = 0; c < sanitaire::kColonnesCarnet; ++c)
      if (g->couleurFond(r, c) != QColor(Qt::white)) return false;
    return true;
  }
};

TEST_F(CarnetSanitaireFenetre, OpensOnTheLast365DaysWithBothBoundsIncluded) {
  intervention("15/03/2009", "1");
  intervention("16/03/2009", "2");
  intervention("15/03/2010", "3");
  intervention("16/03/2010", "4");
  intervention("          ", "5");
  intervention("20/06/2009", "6", "@@@4000000001");
  intervention("20/06/2009", "7");
  suffixe_ = " - GAEC des Causses";
  Sanitaire_Carnet* c = carnet();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->windowTitle(), "Trevane - Korvel - Carnet sanitaire - GAEC des Causses");
  EXPECT_EQ(test::texteBoite(c->debut()), "16/03/2009");
  EXPECT_EQ(test::texteBoite(c->fin()), "15/03/2010");
  QStringList barre;
  for (QAction* a : test::controle<QMenuBar>(c, "BarreMenus")->actions()) barre << a->text();
  EXPECT_EQ(barre, (QStringList{"Fermer", "Impression"}));
  EXPECT_EQ(test::texteBoite(test::controle(c, "Command0")), "Consulter");
  EXPECT_EQ(test::texteBoite(test::controle(c, "Label1_0")), " Du");
  EXPECT_EQ(test::texteBoite(test::controle(c, "Label1_1")), " au");

  ui::Grille* g = c->grille();
  EXPECT_EQ(ligne(g, 0), (QStringList{"", "", "  Date Inter", "      Fin", "   N° Ordo", "   Animal ou Lot", "          Produit",
                                      "                Prescription", "          Objet", "        Intervenant", "  Vte Lait",
                                      " Vte Viande"}));
  const int largeurs[12] = {0, 0, 1000, 1000, 1000, 1700, 2000, 3100, 2000, 1500, 1000, 1000};
  for (int col = 0; col < 12; ++col) EXPECT_EQ(g->largeurColonne(col), largeurs[col]) << col;
  // The last recorded first, whatever the dates.
  EXPECT_EQ(colonne(g, sanitaire::CarnetOrdonnance), (QStringList{"7", "3", "2"}));
  EXPECT_EQ(g->texte(1, 0), "");

  // The window already loaded comes forward as it is; "Fermer" unloads it.
  intervention("01/01/2010", "8");
  EXPECT_EQ(carnet(qobject_cast<sanitaire::Sanitaire*>(ui::fenetre("Sanitaire"))), c);
  EXPECT_EQ(colonne(g, sanitaire::CarnetOrdonnance), (QStringList{"7", "3", "2"}));
  ASSERT_TRUE(test::cliquer(c, "MenuFermer"));
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee(sanitaire::kCarnet));
}

TEST_F(CarnetSanitaireFenetre, AnInterventionWithItsLinesThePosologyAndTheSaleDates) {
  intervention("01/03/2010", "0012", " FR4000000001 ", " Mammite", "Dr Martin");
  ligneOrdo({"0012", "Oxytétracycline", "2", "ml", "10 kg", "2", 0, "5", "28", "", "01/03/2010", "05/03/2010"});
  ligneOrdo({"0012", "Pénicilline", "", "", "", "", 1, "", "", "", "", ""});
  ligneOrdo({"@@@", "Supprimé", "1", "", "", "", 0, "", "", "", "", ""});
  ligneOrdo({" 0012 ", " Vitamine ", "1", "", "", "", 0, "", "2.5", "7", "10/03/2010", ""});
  ligneOrdo({"0013", "Autre ordonnance", "1", "", "", "", 0, "", "", "", "", ""});
  // No prescription number: the lines without one.
  intervention("10/05/2010", "", "FR4000000002", "Piétin");
  ligneOrdo({"", "Sans ordonnance", "1", "", "", "", 0, "", "", "", "", ""});
  // No line.
  intervention("11/05/2010", "0099", "FR4000000003", "Vaccin");
  // Sale dates from an end that is no calendar date, or that does not read as a date.
  intervention("12/05/2010", "0100", "FR4000000004");
  ligneOrdo({"0100", "Fin 29 février", "1", "", "", "", 0, "", "0", "-3", "", "29/02/2010"});
  ligneOrdo({"0100", "Fin illisible", "1", "", "", "", 0, "", "3", "", "", "12/ab/2010"});
  // The same prescription a second time lists its lines again.
  intervention("13/05/2010", "0012", "FR4000000005");

  Sanitaire_Carnet* c = carnet(nullptr, "31/12/2010");
  ui::Grille* g = c->grille();
  const QString vide(10, ' ');
  const std::vector<QStringList> attendues = {
      // 13/05/2010, prescription 0012: its three lines, the last recorded first.
      {"13/05/2010", vide, "0012", "FR4000000005", "Vitamine", "1  /  fois/jr pdt   jrs", "Mammite", "", "13/03/2010",
       "18/03/2010"},
      {"", vide, "", "", "Pénicilline", "  /  fois/jr ts   jrs", "", "", "14/05/2010", "14/05/2010"},
      {"", "05/03/2010", "", "", "Oxytétracycline", "2 ml /10 kg 2 fois/jr pdt  5 jrs", "", "", "03/04/2010", "06/03/2010"},
      // 12/05/2010: 29/02/2010 rolls over to 1 March; an end that does not read as a date gives no sale date.
      {"12/05/2010", "12/ab/2010", "0100", "FR4000000004", "Fin illisible", "1  /  fois/jr pdt   jrs", "Mammite", "", "", ""},
      {"", "29/02/2010", "", "", "Fin 29 février", "1  /  fois/jr pdt   jrs", "", "", "02/03/2010", ""},
      // 11/05/2010: no line.
      {"11/05/2010", "", "0099", "FR4000000003", "", "", "Vaccin", "", "", ""},
      // 10/05/2010: the line without number, nor dates, nor withdrawals: the day after the intervention.
      {"10/05/2010", vide, "", "FR4000000002", "Sans ordonnance", "1  /  fois/jr pdt   jrs", "Piétin", "", "11/05/2010",
       "11/05/2010"},
      // 01/03/2010, prescription 0012 (its number matched trimmed).
      {"01/03/2010", vide, "0012", "FR4000000001", "Vitamine", "1  /  fois/jr pdt   jrs", "Mammite", "Dr Martin", "13/03/2010",
       "18/03/2010"},
      {"", vide, "", "", "Pénicilline", "  /  fois/jr ts   jrs", "", "", "02/03/2010", "02/03/2010"},
      {"", "05/03/2010", "", "", "Oxytétracycline", "2 ml /10 kg 2 fois/jr pdt  5 jrs", "", "", "03/04/2010", "06/03/2010"},
  };
  ASSERT_EQ(g->lignes(), static_cast<int>(attendues.size()) + 1);
  for (std::size_t r = 0; r < attendues.size(); ++r) EXPECT_EQ(cellules(g, static_cast<int>(r) + 1), attendues[r]) << r + 1;
  // Only the intervention's own row is shaded.
  const std::vector<bool> ombres = {true, false, false, true, false, true, true, true, false, false};
  for (std::size_t r = 0; r < ombres.size(); ++r) {
    EXPECT_EQ(ombree(g, static_cast<int>(r) + 1), ombres[r]) << r + 1;
    EXPECT_EQ(blanche(g, static_cast<int>(r) + 1), !ombres[r]) << r + 1;
  }
  EXPECT_EQ(g->texte(1, 0), "");
  EXPECT_EQ(g->texte(1, 1), "");
}

TEST_F(CarnetSanitaireFenetre, SaleDatesFromEachBase) {
  struct Cas {
    std::string debut, fin, remanence, vente;
  };
  const std::vector<Cas> cas = {
      {"", "05/03/2010", "28", "03/04/2010"},           // the end + 28 + 1
      {"01/03/2010", "", "", "02/03/2010"},             // the start, no withdrawal: the day after
      {"", "", "", "11/05/2010"},                        // the intervention's date
      {"__/__/____", "__/__/____", "2", "13/05/2010"},  // empty boxes count as no date
      {"", "", "2.9", "13/05/2010"},                     // whole days
      {"", "", " 1 0", "21/05/2010"},                    // blanks inside the number ignored
      {"", "", "-1", ""},                                // no day after the base
      {"", "", "abc", "11/05/2010"},
      {"", "31/12/2010", "1", "02/01/2011"},
  };
  for (const Cas& c : cas) {
    EnrOrdo o = test::ligneOrdonnanceVierge("1", "X");
    o.DebutTraitement = c.debut;
    o.FinTraitement = c.fin;
    const std::string base = sanitaire::dateDeBase(o, "10/05/2010");
    EXPECT_EQ(sanitaire::dateDeVente(base, c.remanence), c.vente) << c.debut << "|" << c.fin << "|" << c.remanence;
  }
}

TEST_F(CarnetSanitaireFenetre, RepeatedAndBlankLinesAreListedOnce) {
  intervention("01/03/2010", "0050");
  produit("0050", "Amoxicilline", "2", "05/03/2010");
  produit("0050", "Amoxicilline", "2", "05/03/2010");
  produit("0050", " Amoxicilline ", " 2 ", "05/03/2010");
  produit("0050", "Amoxicilline", "3", "05/03/2010");
  ligneOrdo({"0050", "", "", "", "", "", 0, "", "3", "", "", ""});
  produit("0050", "Sérum", "1", "");
  produit("0050", "Sérum", "1", "");
  produit("0050", "Sérum", "1", "06/03/2010");
  Sanitaire_Carnet* c = carnet();
  ui::Grille* g = c->grille();
  // The last recorded first; the blank line never; a line whose end of treatment is blank repeats
  // nothing, the end being compared with its column's text.
  EXPECT_EQ(colonne(g, sanitaire::CarnetProduit), (QStringList{"Sérum", "Sérum", "Sérum", "Amoxicilline", "Amoxicilline"}));
  EXPECT_EQ(colonne(g, sanitaire::CarnetFin), (QStringList{"06/03/2010", QString(10, ' '), QString(10, ' '), "05/03/2010",
                                                           "05/03/2010"}));
  EXPECT_EQ(g->texte(4, sanitaire::CarnetPrescription).left(2), "3 ");
  EXPECT_EQ(g->texte(5, sanitaire::CarnetPrescription).left(2), "2 ");
}

TEST_F(CarnetSanitaireFenetre, EveryLineOfAnInterventionWithMoreThanAHundredLines) {
  intervention("01/03/2010", "0101");
  // A line first recorded, which repeats the line listed 101st (record order being reversed).
  produit("0101", "Produit 5", "1", "05/03/2010");
  for (int k = 1; k <= 105; ++k) produit("0101", "Produit " + std::to_string(k), "1", "05/03/2010");
  Sanitaire_Carnet* c = carnet();
  ui::Grille* g = c->grille();
  ASSERT_EQ(g->lignes(), 106);
  const QStringList produits = colonne(g, sanitaire::CarnetProduit);
  EXPECT_EQ(produits.first(), "Produit 105");
  EXPECT_EQ(produits[100], "Produit 5");
  EXPECT_EQ(produits.last(), "Produit 1");
  EXPECT_EQ(produits.count("Produit 5"), 1);
  EXPECT_TRUE(ombree(g, 1));
  EXPECT_TRUE(blanche(g, 105));
}

TEST_F(CarnetSanitaireFenetre, EveryCellReadsWholeWhateverItsWidestText) {
  // The first intervention's texts are the longest and narrow, the second's wider with fewer
  // characters: a column as wide as its text of the most characters would cut the second's.
  const std::string i(34, 'i'), w(20, 'W');
  intervention("01/03/2010", "0001", "FR4000000001", i, i);
  intervention("02/03/2010", "0002", "FR4000000002", w, w);
  produit("0001", i, "11111111");
  produit("0002", w, "2");
  Sanitaire_Carnet* c = carnet();
  ASSERT_NE(c, nullptr);
  ui::Grille* g = c->grille();
  ASSERT_EQ(g->lignes(), 3);
  EXPECT_EQ(g->texte(1, sanitaire::CarnetObjet), QString::fromStdString(w));
  EXPECT_EQ(test::cellulesCoupees(*g), QStringList());
}

TEST_F(CarnetSanitaireFenetre, WithoutAnyLineSavedTheWidthsAreThoseOfEveryRowMeasured) {
  // No prescription line saved. In each column the text of the most characters is not the widest.
  const std::string i(20, 'i');
  intervention("01/03/2010", i, std::string(12, 'W'), std::string(20, 'W'), std::string(34, 'i'));
  intervention("1/3/2010", std::string(10, 'W'), i, std::string(34, 'i'), std::string(20, 'W'));
  intervention("02/03/2010", "0003", "FR4000000003", "Mammite aiguë", "Vétérinaire");
  // A date of wide characters, listed by its key 2009WWWW.
  intervention("WW/WW/2009", "0004");
  Sanitaire_Carnet* c = carnet();
  ui::Grille* g = c->grille();
  ASSERT_EQ(g->lignes(), 5);
  EXPECT_EQ(g->texte(1, sanitaire::CarnetDate), "WW/WW/2009");
  EXPECT_EQ(cellules(g, 3), (QStringList{"1/3/2010  ", "", QString(10, 'W'), QString::fromStdString(i), "", "",
                                         QString(34, 'i'), QString(20, 'W'), "", ""}));
  EXPECT_EQ(test::cellulesCoupees(*g), QStringList());
  const auto largeurs = [&] {
    std::vector<int> l;
    for (int col = 0; col < sanitaire::kColonnesCarnet; ++col) l.push_back(g->columnWidth(col));
    return l;
  };
  const std::vector<int> premieres = largeurs();
  // Listed again after a period without intervention: every row measured once more, as the grid
  // measures rows it did not see added.
  for (const auto& [debut, fin] : {std::pair{"01/01/2000", "31/12/2000"}, std::pair{"16/03/2009", "15/03/2010"}}) {
    c->debut()->setTexteOuVider(debut);
    c->fin()->setTexteOuVider(fin);
    ASSERT_TRUE(test::cliquer(c, "Command0"));
  }
  ASSERT_EQ(g->lignes(), 5);
  EXPECT_EQ(largeurs(), premieres);
  EXPECT_EQ(test::cellulesCoupees(*g), QStringList());
}

TEST_F(CarnetSanitaireFenetre, ThePeriodsChecksWithTheirBeepsAndMessages) {
  intervention("10/03/2010", "1");
  intervention("20/03/2010", "2");
  Sanitaire_Carnet* c = carnet();
  ui::Grille* g = c->grille();
  ASSERT_EQ(colonne(g, sanitaire::CarnetOrdonnance), (QStringList{"1"}));
  test::activer(c);

  // "Consulter" with an empty end box only beeps.
  c->debut()->setTexteOuVider("01/03/2010");
  c->fin()->vider();
  const int avant = messages().bips;
  ASSERT_TRUE(test::cliquer(c, "Command0"));
  EXPECT_EQ(messages().bips - avant, 1);
  EXPECT_TRUE(messages().journal.empty());
  EXPECT_EQ(test::texteBoite(c->debut()), "01/03/2010");
  EXPECT_EQ(colonne(g, sanitaire::CarnetOrdonnance), (QStringList{"1"}));

  // A beginning after the end: the message, the beginning box emptied, the grid as it was.
  const auto refusee = [&](const QString& debut, const QString& fin) {
    messages().journal.clear();
    c->debut()->setTexteOuVider(debut);
    c->fin()->setTexteOuVider(fin);
    EXPECT_TRUE(test::cliquer(c, "Command0"));
    ASSERT_EQ(messages().journal.size(), 1u);
    EXPECT_EQ(messages().journal[0].texte, "Dates non concordantes");
    EXPECT_EQ(messages().journal[0].titre, "Carnet sanitaire - Dates Début et Fin");
    EXPECT_EQ(messages().journal[0].icone, ui::Icone::Critique);
    EXPECT_EQ(test::texteBoite(c->debut()), "__/__/____");
    EXPECT_EQ(test::texteBoite(c->fin()), fin);
    EXPECT_EQ(colonne(g, sanitaire::CarnetOrdonnance), (QStringList{"1"}));
  };
  refusee("21/03/2010", "20/03/2010");
  refusee("__/__/____", "20/03/2010");

  // A sound period lists its interventions; the first and last days belong to it.
  c->debut()->setTexteOuVider("10/03/2010");
  c->fin()->setTexteOuVider("20/03/2010");
  ASSERT_TRUE(test::cliquer(c, "Command0"));
  EXPECT_EQ(colonne(g, sanitaire::CarnetOrdonnance), (QStringList{"2", "1"}));

  // Leaving a box: a wrong date beeps once per failed test and empties the box; an emptied
  // beginning then comes after the end.
  messages().journal.clear();
  int bips = messages().bips;
  test::saisir(c->debut(), "32052010");
  EXPECT_EQ(messages().bips - bips, 3);
  EXPECT_EQ(test::texteBoite(c->debut()), "__/__/____");
  EXPECT_EQ(textesAffiches(), QStringList{"Dates non concordantes"});
  EXPECT_EQ(messages().journal[0].titre, "Carnet sanitaire - Dates Début et Fin");
  // An emptied end comes after every beginning: no message.
  messages().journal.clear();
  bips = messages().bips;
  test::saisir(c->fin(), "32052010");
  EXPECT_EQ(messages().bips - bips, 3);
  EXPECT_EQ(test::texteBoite(c->fin()), "__/__/____");
  EXPECT_TRUE(messages().journal.empty());
  // 29 February passes in every year.
  c->debut()->setTexteOuVider("01/01/2010");
  bips = messages().bips;
  test::saisir(c->fin(), "29022010");
  EXPECT_EQ(test::texteBoite(c->fin()), "29/02/2010");
  EXPECT_EQ(messages().bips, bips);
  EXPECT_TRUE(messages().journal.empty());
  // A beginning typed after the end: the message, that box emptied without a beep.
  test::saisir(c->debut(), "05032010");
  EXPECT_EQ(textesAffiches(), QStringList{"Dates non concordantes"});
  EXPECT_EQ(test::texteBoite(c->debut()), "__/__/____");
  EXPECT_EQ(messages().bips, bips);
  // An end typed before the beginning empties the end box.
  messages().journal.clear();
  c->debut()->setTexteOuVider("01/03/2010");
  test::saisir(c->fin(), "28022010");
  EXPECT_EQ(textesAffiches(), QStringList{"Dates non concordantes"});
  EXPECT_EQ(test::texteBoite(c->fin()), "__/__/____");
  EXPECT_EQ(test::texteBoite(c->debut()), "01/03/2010");
  EXPECT_EQ(colonne(g, sanitaire::CarnetOrdonnance), (QStringList{"2", "1"})) << "the booklet is not filled";

  // A date chosen in the calendar is not checked; "Consulter" refuses the period.
  messages().journal.clear();
  c->fin()->setTexteOuVider("10/03/2010");
  ASSERT_TRUE(test::cliquer(c, "CommandDate_0"));
  emit c->calendrier()->calendrier()->clicked(QDate(2010, 3, 20));
  EXPECT_EQ(test::texteBoite(c->debut()), "20/03/2010");
  EXPECT_TRUE(messages().journal.empty());
  ASSERT_TRUE(test::cliquer(c, "Command0"));
  EXPECT_EQ(textesAffiches(), QStringList{"Dates non concordantes"});
}

TEST_F(CarnetSanitaireFenetre, NoRefreshWhenTheBookletComesBack) {
  intervention("10/03/2010", "1");
  sanitaire::Sanitaire* f = ouvrir();
  Sanitaire_Carnet* c = carnet(f);
  ui::Grille* g = c->grille();
  test::activer(c);
  intervention("11/03/2010", "2");
  test::activer(f);
  test::activer(c);
  test::traiterEvenements();
  EXPECT_EQ(colonne(g, sanitaire::CarnetOrdonnance), (QStringList{"1"}));
  ASSERT_TRUE(test::cliquer(c, "Command0"));
  EXPECT_EQ(colonne(g, sanitaire::CarnetOrdonnance), (QStringList{"2", "1"}));
  // A period without intervention: the titles and one empty row.
  c->debut()->setTexteOuVider("01/01/2000");
  c->fin()->setTexteOuVider("31/12/2000");
  ASSERT_TRUE(test::cliquer(c, "Command0"));
  EXPECT_EQ(g->lignes(), 2);
  EXPECT_EQ(ligne(g, 1), QStringList(12, QString()));
}

TEST_F(CarnetSanitaireFenetre, PeriodsWithAndWithoutLinesListedInTurn) {
  // 2009: an intervention whose only line is blank, one without line; 2010: one with two lines, one
  // without.
  intervention("10/02/2009", "0200", "FR4000000001", "Piétin");
  ligneOrdo({"0200", "", "", "", "", "", 0, "", "3", "", "", ""});
  intervention("20/02/2009", "0201", "FR4000000002", "Vaccin", "Dr Martin");
  intervention("01/03/2010", "0012", "FR4000000003", "Mammite");
  produit("0012", "Amoxicilline", "2", "05/03/2010");
  produit("0012", "Sérum", "1");
  intervention("02/03/2010", "", "FR4000000004", "Boiterie");
  Sanitaire_Carnet* c = carnet(nullptr, "31/12/2010");
  ui::Grille* g = c->grille();
  const auto lister = [&](const QString& debut, const QString& fin) {
    c->debut()->setTexteOuVider(debut);
    c->fin()->setTexteOuVider(fin);
    EXPECT_TRUE(test::cliquer(c, "Command0"));
    test::traiterEvenements();
  };
  const auto ombres = [&] {
    std::vector<bool> o;
    for (int r = 1; r < g->lignes(); ++r) o.push_back(ombree(g, r));
    return o;
  };
  const auto avecLignes = [&] {
    SCOPED_TRACE("2010");
    lister("01/01/2010", "31/12/2010");
    const QString vide(10, ' ');
    ASSERT_EQ(g->lignes(), 4);
    EXPECT_EQ(cellules(g, 1), (QStringList{"02/03/2010", "", "", "FR4000000004", "", "", "Boiterie", "", "", ""}));
    EXPECT_EQ(cellules(g, 2), (QStringList{"01/03/2010", vide, "0012", "FR4000000003", "Sérum",
                                           "1  /  fois/jr pdt   jrs", "Mammite", "", "02/03/2010", "02/03/2010"}));
    EXPECT_EQ(cellules(g, 3), (QStringList{"", "05/03/2010", "", "", "Amoxicilline", "2  /  fois/jr pdt   jrs", "", "",
                                           "06/03/2010", "06/03/2010"}));
    EXPECT_EQ(ombres(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(test::cellulesCoupees(*g), QStringList());
  };
  const auto sansLigne = [&](const QStringList& animaux) {
    SCOPED_TRACE("2009");
    lister("01/01/2009", "31/12/2009");
    EXPECT_EQ(colonne(g, sanitaire::CarnetAnimal), animaux);
    EXPECT_EQ(cellules(g, g->lignes() - 1),
              (QStringList{"10/02/2009", "", "0200", "FR4000000001", "", "", "Piétin", "", "", ""}));
    EXPECT_EQ(cellules(g, g->lignes() - 2),
              (QStringList{"20/02/2009", "", "0201", "FR4000000002", "", "", "Vaccin", "Dr Martin", "", ""}));
    EXPECT_EQ(ombres(), std::vector<bool>(static_cast<std::size_t>(animaux.size()), true));
    EXPECT_EQ(test::cellulesCoupees(*g), QStringList());
  };
  // Each kind of listing follows each kind, the rows of both kinds used in turn.
  avecLignes();
  sansLigne({"FR4000000002", "FR4000000001"});
  sansLigne({"FR4000000002", "FR4000000001"});
  avecLignes();
  // What is saved meanwhile shows at the next listing, its text wider than any before.
  intervention("15/03/2009", "0202", "FR4000000005", std::string(30, 'W'));
  sansLigne({"FR4000000005", "FR4000000002", "FR4000000001"});
  EXPECT_EQ(g->texte(1, sanitaire::CarnetObjet), QString(30, 'W'));
  avecLignes();
  avecLignes();
  sansLigne({"FR4000000005", "FR4000000002", "FR4000000001"});
}

TEST_F(CarnetSanitaireFenetre, PrintedBooklet) {
  ASSERT_TRUE(korvel::ecrireParametres(chemins::ExplAdmin, [] {
    std::vector<ValeurParametre> v;
    const char* valeurs[19] = {"GAEC des Sources", "012345678", "", "Le Bourg", "12000", "Rodez"};
    for (int i = 0; i < 19; ++i) v.push_back(ValeurParametre::texte(i < 6 ? valeurs[i] : ""));
    return v;
  }()));
  // 30 interventions of two lines each: rows 1 to 60.
  for (int i = 1; i <= 30; ++i) {
    const std::string ordonnance = "ORD" + std::to_string(100 + i);
    intervention("05/03/2010", ordonnance, "FR40000" + std::to_string(10000 + i), "Mammite", "Dr Martin");
    ligneOrdo({ordonnance, "Oxytétracycline", "2", "ml", "10 kg", "2", 0, "5", "28", "", "01/03/2010", "05/03/2010"});
    ligneOrdo({ordonnance, "Produit " + std::to_string(i), "1", "", "", "", 0, "", "", "", "", ""});
  }
  Sanitaire_Carnet* c = carnet();
  ASSERT_EQ(c->grille()->lignes(), 61);
  const QString texte = test::imprimerEnTexte([&] { ASSERT_TRUE(test::cliquer(c, "MenuImpr")); });
  const QStringList pages = texte.split('\f', Qt::SkipEmptyParts);
  ASSERT_EQ(pages.size(), 2) << texte.toStdString();
  const QString p1 = pages[0].simplified(), p2 = pages[1].simplified();
  EXPECT_TRUE(p1.contains("GAEC des Sources - N° exploitation : 012345678 Le Bourg 12000 Rodez")) << p1.toStdString();
  EXPECT_TRUE(p1.contains("Carnet Sanitaire - Du 16/03/2009 au 15/03/2010")) << p1.toStdString();
  EXPECT_FALSE(p1.contains("15/03/2010 15/03/2010")) << "no date of the day added";
  EXPECT_TRUE(p1.contains("Page 1"));
  EXPECT_TRUE(p2.contains("Carnet Sanitaire - Du 16/03/2009 au 15/03/2010"));
  EXPECT_TRUE(p2.contains("Page 2"));
  for (const QString& p : {p1, p2})
    for (const char* titre : {"Date Inter", "Fin", "N° Ordo", "Animal ou Lot", "Produit", "Prescription", "Objet",
                              "Intervenant", "Vte Lait", "Vte Viande"})
      EXPECT_TRUE(p.contains(titre)) << titre;
  // Rows 1 to 49 on page 1, rows 50 to 60 on page 2: the intervention of row 49 and its second line
  // on either side of the break.
  EXPECT_EQ(test::occurrences(p1, "Oxytétracycline"), 24);
  EXPECT_EQ(test::occurrences(p2, "Oxytétracycline"), 6);
  EXPECT_TRUE(p1.contains("FR4000010006"));
  EXPECT_TRUE(p1.contains("Produit 6"));
  EXPECT_FALSE(p2.contains("FR4000010006"));
  EXPECT_TRUE(p1.contains("2 ml /10 kg 2 fois/jr pdt 5 jrs"));
  EXPECT_TRUE(p1.contains("03/04/2010"));
  EXPECT_TRUE(messages().journal.empty());

  // The period printed is the one the boxes show.
  c->debut()->setTexteOuVider("01/01/2010");
  const QString autre = test::imprimerEnTexte([&] { ASSERT_TRUE(test::cliquer(c, "MenuImpr")); });
  EXPECT_TRUE(autre.simplified().contains("Carnet Sanitaire - Du 01/01/2010 au 15/03/2010"));
  // A cancelled dialog prints nothing and says nothing.
  EXPECT_TRUE(test::imprimerEnTexte([] {}).isEmpty());
  ASSERT_TRUE(test::cliquer(c, "MenuImpr"));
  EXPECT_TRUE(messages().journal.empty());
}

}  // namespace
}  // namespace korvel
