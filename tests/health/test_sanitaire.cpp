// The health register driven offscreen from the main window on small farms: its opening, the cells
// and layouts of the register with "Détails" and the column settings, the refill on coming back, the
// herd filter, the double-click, the deletion with its exact bytes, the searches and sorts of each
// column, the column chooser, the printed register, the menus, the selection of a new intervention,
// the caption clock and the boxes.
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>

#include "Coupures.h"
#include "Agenda.h"
#include "BoiteMasquee.h"
#include "Calendrier.h"
#include "Champs.h"
#include "Chemins.h"
#include "Compteur.h"
#include "EnrAgenda.h"
#include "EnrEtat.h"
#include "Essai.h"
#include "EssaiBoites.h"
#include "Ferme.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"
#include "Grille.h"
#include "Grilles.h"
#include "Horloge.h"
#include "Impressions.h"
#include "InterventionsSanitaires.h"
#include "Lisibilite.h"
#include "Modules.h"
#include "OctetsAttendus.h"
#include "PanneauxRecherche.h"
#include "Parametres.h"
#include "Partage.h"
#include "AnnuaireFenetres.h"
#include "Sanitaire.h"
#include "SanitaireParametres.h"
#include "Selection.h"

namespace korvel {
namespace {

using sanitaire::Sanitaire;

// Stand-ins of the module's windows that come with later work.
class FeuilleSanitaire : public ui::Feuille {};

const QStringList& feuillesModule() {
  static const QStringList l = {sanitaire::kBatiments,         sanitaire::kInterventions, sanitaire::kPrescriptions,
                                sanitaire::kListeTroupeau,     sanitaire::kInterventionsCons,
                                sanitaire::kPrescriptionsCons, sanitaire::kCarnet};
  return l;
}
void enregistrerFeuillesModule() {
  for (const QString& n : feuillesModule()) ui::enregistrerFenetre(n, [] { return new FeuilleSanitaire; });
}

const char* const kMedic = "\\Sanitaire\\Medic.fic";
const char* const kAgenda = "\\Agendas\\Agenda.fic";
const char* const kEtat = "\\Identite\\Etat.fic";

class SanitaireFenetre : public test::EssaiFenetres {
 protected:
  SanitaireFenetre() {
    app::enregistrerModules();
    partage::DateDuJour = "15/03/2010";  // a Monday
  }

  // The health window, opened by the main window's item.
  Sanitaire* ouvrir() {
    auto* agenda = ui::charger<app::Agenda>("Agenda");
    EXPECT_NE(agenda, nullptr);
    // The main window's loading sets today's date and the farm's caption suffix.
    partage::DateDuJour = "15/03/2010";
    if (!suffixe_.isEmpty()) partage::SuffixeTitre = suffixe_;
    QAction* item = test::action(agenda, "MenuSanitaire");
    EXPECT_TRUE(item && item->isEnabled());
    EXPECT_EQ(item->text(), "[Sanitaire]");
    item->trigger();
    test::traiterEvenements();
    auto* f = qobject_cast<Sanitaire*>(ui::fenetre("Sanitaire"));
    EXPECT_NE(f, nullptr);
    return f;
  }

  QString suffixe_;

  static std::vector<int> numeros(ui::Grille* g) { return test::numerosGrille(g); }
  static std::vector<int> numeros(Sanitaire* f) { return numeros(f->grille1()); }

  static std::vector<int> largeursDe(ui::Grille* g) {
    std::vector<int> l;
    for (int c = 0; c < g->colonnes(); ++c) l.push_back(g->largeurColonne(c));
    return l;
  }
  static std::vector<int> largeursVue(sanitaire::Vue v, int colonne17) {
    const auto& a = sanitaire::largeurs(v);
    std::vector<int> l(a.begin(), a.end());
    if (l[17] == sanitaire::kLargeurGardee) l[17] = colonne17;
    return l;
  }

  // Double-clicks a cell of Grid1 (shown or not); the pop-up menu it opens is closed again.
  static bool doubleCliquer(Sanitaire* f, int ligne, int colonne) {
    return test::doubleCliquerMenu(f->grille1(), f->menuFlot(), ligne, colonne, test::ColonneCachee::Montree);
  }

  // Double-clicks a cell of the first row, then triggers an item of the pop-up menu.
  static void commande(Sanitaire* f, int colonne, const QString& item, int ligne = 1, int appel = __builtin_LINE()) {
    ASSERT_TRUE(doubleCliquer(f, ligne, colonne)) << "called from line " << appel;
    ASSERT_TRUE(test::cliquer(f, item)) << item.toStdString();
  }

  static void ecrireDrapeaux(const std::vector<int>& zeros) {
    std::vector<int> v(16, 1);
    for (int k : zeros) v[static_cast<std::size_t>(k - 1)] = 0;
    ASSERT_TRUE(ecrireDrapeauxColonnes(chemins::SanitaireParametres, v));
  }

  // An agenda entry of `genre` planned by act `acte`, at the next number of CourAgenda.fic.
  static int entreeAgenda(const std::string& genre, int acte, const std::string& objet) {
    int n = 0;
    EXPECT_TRUE(prochainNumero(compteurs::Agenda, n));
    EnrAgenda e = EnrAgenda::disposition().vierge();
    e.NumEnr = static_cast<std::int16_t>(n);
    e.DateRdv = "20/03/2010";
    e.Genre = genre;
    e.NumActe = static_cast<std::int16_t>(acte);
    e.Objet = objet;
    e.Animal = "FR4000000001";
    e.Lot = "0001 Brebis";
    e.Observation = "Oxytétracycline";
    EXPECT_TRUE(FichierEnregistrements<EnrAgenda>(std::string(compteurs::Agenda.fichier)).ecrire(n, e));
    EXPECT_TRUE(ecrireCompteur(compteurs::Agenda, n));
    return n;
  }
};

// An intervention with every column filled.
EnrMedic complete(int animal, const std::string& numero, const std::string& date, const std::string& objet) {
  EnrMedic e = test::interventionVierge(animal, numero, date, objet);
  e.Bande = 7;
  e.Nom = "Rosette";
  e.Lot = "0001 Brebis";
  e.Intervenant = "Dr Martin";
  e.NumOrdonnance = "0012";
  e.Cout = "45.50";
  e.Analyses = "Staphylocoque";
  e.Observation = "Quartier gauche";
  e.DebutTraitement = "04/03/2010";
  e.FinTraitement = "09/03/2010";
  e.Rappel = "Oui";
  e.RemanenceLait = "7";
  e.RemanenceViande = "28";
  e.TraitesEliminees = "14";
  return e;
}

// --- Opening --------------------------------------------------------------------------------------

TEST_F(SanitaireFenetre, OpeningFromTheMainWindow) {
  suffixe_ = " - GAEC des Causses";
  Sanitaire* f = ouvrir();
  EXPECT_EQ(f->windowTitle(), "Trevane - Korvel - Interventions sanitaires - GAEC des Causses");
  EXPECT_EQ(f->nomJour(), "Lundi ");
  EXPECT_EQ(test::texteBoite(test::controle(f, "MaskEdBoxDate_2")), "16/03/2009");
  EXPECT_EQ(test::texteBoite(test::controle(f, "MaskEdBoxDate_3")), "15/03/2010");
  EXPECT_FALSE(f->signaleColonnesMasquees());
  EXPECT_EQ(test::texteBoite(test::controle(f, "Label3")), "Nouvelle intervention - Animaux concernés :");
  EXPECT_EQ(test::texteBoite(test::controle(f, "Command0")), "Elevage");
  EXPECT_EQ(test::texteBoite(test::controle(f, "CommandDétails")), "Détails");
  EXPECT_TRUE(test::controle<QRadioButton>(f, "Option1_0")->isChecked());
  EXPECT_EQ(test::texteBoite(test::controle(f, "Option1_1")), "Reproducteurs");
  EXPECT_EQ(test::texteBoite(test::controle(f, "Option1_2")), "Engraissement");

  // The register: titles, one empty row.
  ui::Grille* g = f->grille1();
  ASSERT_EQ(g->colonnes(), 18);
  EXPECT_EQ(g->lignes(), 2);
  EXPECT_EQ(g->texte(0, 0), "");
  EXPECT_EQ(g->texte(0, 2), "N° Identification");
  EXPECT_EQ(g->texte(0, 17), "Nom Inter");
  EXPECT_EQ(g->couleurFond(1, 4), QColor(255, 255, 225));
  EXPECT_TRUE(f->ensemble().empty());

  // The selection of a new intervention.
  ui::Grille* s = f->grille2();
  ASSERT_EQ(s->colonnes(), 14);
  EXPECT_EQ(s->lignes(), 2);
  QStringList titres;
  std::vector<int> largeurs;
  for (int c = 0; c < 14; ++c) {
    titres << s->texte(0, c);
    largeurs.push_back(s->largeurColonne(c));
  }
  EXPECT_EQ(titres, (QStringList{"N° animal", "N° acte", "N° Identification", "Bande", "Nom", "Lot", "Catégorie", "Etat (F)",
                                 "Dern.Inter", "Objet", "Ord", "Obs", "Fin Trait.", "Rappel"}));
  EXPECT_EQ(largeurs, (std::vector<int>{0, 0, 2000, 0, 0, 1500, 1500, 0, 1000, 2000, 500, 2000, 1000, 500}));

  // The window fits the screen.
  EXPECT_LE(f->minimumSizeHint().width(), 1280);
  EXPECT_LE(f->minimumSizeHint().height(), 720);
  EXPECT_TRUE(messages().journal.empty());
}

// --- The register -----------------------------------------------------------------------------------

TEST_F(SanitaireFenetre, CellsOfLiveAndDeletedInterventionsNewestRecordFirst) {
  EnrMedic a = complete(1, "FR4000000001", "05/03/2010", "Mammite");
  a.Bande = 0;
  test::ajouterIntervention(a);                                                // 1
  test::ajouterIntervention(complete(2, "FR4000000002", "06/03/2010", "Piétin"));  // 2, deleted below
  EnrMedic c = complete(3, "FR4000000003", "07/03/2010", "Boiterie");
  c.NumOrdonnance = "abc";
  c.Analyses = "   ";
  test::ajouterIntervention(c);  // 3
  EnrMedic d = complete(4, "FR4000000004", "01/01/2010", "Vaccination");
  d.NumOrdonnance = "";
  d.Analyses = "";
  test::ajouterIntervention(d);  // 4, dated before the others
  ASSERT_TRUE(effacerIntervention(2));
  ASSERT_TRUE(ecrireCompteur(compteurs::Medic, 6));  // a count ahead of the file names nothing more

  Sanitaire* f = ouvrir();
  ui::Grille* g = f->grille1();
  EXPECT_EQ(numeros(f), (std::vector<int>{4, 3, 1}));
  QStringList ligne;
  for (int col = 0; col < 18; ++col) ligne << g->texte(3, col);
  EXPECT_EQ(ligne, (QStringList{"1", "1", "FR4000000001", "", "Rosette", "0001 Brebis", "05/03/2010", "Mammite", "Oui", "Oui",
                                "Quartier gauche", "04/03/2010", "09/03/2010", "Oui", "7", "14", "28", "Dr Martin"}));
  EXPECT_EQ(g->texte(2, 3), "7");
  EXPECT_EQ(g->texte(2, 8), "Non") << "analyses made of blanks";
  EXPECT_EQ(g->texte(2, 9), "Non") << "a prescription number without leading digits";
  EXPECT_EQ(g->texte(1, 8), "Non");
  EXPECT_EQ(g->texte(1, 9), "Non") << "no prescription number";
  // Shading, current cell, the set of the next search.
  EXPECT_EQ(g->couleurFond(1, 0), QColor(255, 255, 225));
  EXPECT_EQ(g->couleurFond(2, 17), QColor(Qt::white));
  EXPECT_EQ(g->couleurFond(3, 17), QColor(255, 255, 225));
  EXPECT_EQ(g->ligne(), 1);
  EXPECT_EQ(g->colonne(), 1);
  EXPECT_EQ(f->ensemble(), (std::vector<int>{1, 3, 4}));

  // "Ensemble du Troupeau": the band 0 in digits.
  commande(f, 7, "MenuFlotEnsemble");
  EXPECT_EQ(numeros(f), (std::vector<int>{4, 3, 1}));
  EXPECT_EQ(g->texte(3, 3), "0");
  EXPECT_EQ(g->texte(2, 3), "7");
}

TEST_F(SanitaireFenetre, WidthsOfEachFillAndDetailsWithLabel0) {
  test::ajouterIntervention(complete(1, "FR4000000001", "05/03/2010", "Mammite"));
  Sanitaire* f = ouvrir();
  ui::Grille* g = f->grille1();
  EXPECT_EQ(largeursDe(g), largeursVue(sanitaire::Vue::Recharge, 0));
  EXPECT_FALSE(f->signaleColonnesMasquees()) << "every column shown";

  // "Détails" from green: the chosen columns; none is switched off, every width stays.
  ASSERT_TRUE(test::cliquer(f, "CommandDétails"));
  EXPECT_TRUE(f->signaleColonnesMasquees());
  EXPECT_EQ(largeursDe(g), largeursVue(sanitaire::Vue::Recharge, 0));
  // From red: all columns.
  ASSERT_TRUE(test::cliquer(f, "CommandDétails"));
  EXPECT_FALSE(f->signaleColonnesMasquees());
  EXPECT_EQ(largeursDe(g), largeursVue(sanitaire::Vue::Details, 0));
  // "Ensemble du Troupeau": its widths, "Nom Inter" keeping the one it had.
  commande(f, 7, "MenuFlotEnsemble");
  EXPECT_EQ(largeursDe(g), largeursVue(sanitaire::Vue::Ensemble, 1300));
  EXPECT_FALSE(f->signaleColonnesMasquees());

  // "Nom Inter" and "Bande" switched off: the reload hides them and turns Label0 red.
  ecrireDrapeaux({16, 2});
  f->Recharge();
  std::vector<int> attendu = largeursVue(sanitaire::Vue::Recharge, 0);
  attendu[17] = 0;
  EXPECT_EQ(largeursDe(g), attendu);
  EXPECT_TRUE(f->signaleColonnesMasquees());
  // "Détails" twice: all columns, then the switched-off ones hidden again while "Nom" stays.
  ASSERT_TRUE(test::cliquer(f, "CommandDétails"));
  EXPECT_EQ(largeursDe(g), largeursVue(sanitaire::Vue::Details, 0));
  ASSERT_TRUE(test::cliquer(f, "CommandDétails"));
  attendu = largeursVue(sanitaire::Vue::Details, 0);
  attendu[3] = attendu[17] = 0;
  EXPECT_EQ(largeursDe(g), attendu);
  EXPECT_EQ(g->largeurColonne(4), 1700);
  // "Ensemble du Troupeau": column 17 kept at 0, hidden by its value anyway.
  commande(f, 7, "MenuFlotEnsemble");
  attendu = largeursVue(sanitaire::Vue::Ensemble, 0);
  EXPECT_EQ(largeursDe(g), attendu);

  // Every column on again: a fill never turns Label0 green.
  ecrireDrapeaux({});
  f->Recharge();
  EXPECT_TRUE(f->signaleColonnesMasquees());
  EXPECT_EQ(largeursDe(g), largeursVue(sanitaire::Vue::Recharge, 0));

  // A short settings file: the values it lacks show their columns.
  test::poser(chemins::SanitaireParametres, "1,1,1\r\n");
  ASSERT_TRUE(test::cliquer(f, "CommandDétails"));
  f->Recharge();
  EXPECT_FALSE(f->signaleColonnesMasquees());
  EXPECT_EQ(largeursDe(g), largeursVue(sanitaire::Vue::Recharge, 0));
}

TEST_F(SanitaireFenetre, AnEmptyRegisterKeepsOneShadedRow) {
  ASSERT_TRUE(ecrireCompteur(compteurs::Medic, 3));  // a count without file
  Sanitaire* f = ouvrir();
  EXPECT_EQ(f->grille1()->lignes(), 2);
  EXPECT_EQ(f->grille1()->texte(1, 0), "");
  EXPECT_EQ(f->grille1()->couleurFond(1, 5), QColor(255, 255, 225));
  EXPECT_TRUE(f->ensemble().empty());
  // A double-click on the empty row opens no menu.
  partage::NumMedicCourant = 9;
  EXPECT_FALSE(doubleCliquer(f, 1, 2));
  EXPECT_EQ(partage::NumMedicCourant, 0);
}

TEST_F(SanitaireFenetre, ComingBackFromAnotherWindowRefillsButNotFromADialog) {
  test::ajouterIntervention(complete(1, "FR4000000001", "05/03/2010", "Mammite"));
  ui::enregistrerFenetre("EssaiSanitaireFeuille", [] { return new FeuilleSanitaire; });
  Sanitaire* f = ouvrir();
  test::activer(f);
  test::traiterEvenements();
  ASSERT_EQ(numeros(f), (std::vector<int>{1}));
  test::ajouterIntervention(complete(2, "FR4000000002", "06/03/2010", "Piétin"));

  QDialog boite;
  boite.show();
  test::activer(&boite);
  boite.hide();
  test::activer(f);
  test::traiterEvenements();
  EXPECT_EQ(numeros(f), (std::vector<int>{1})) << "a message box or dialog does not refill";

  test::activer(ui::afficher("EssaiSanitaireFeuille"));
  test::activer(f);
  test::traiterEvenements();
  EXPECT_EQ(numeros(f), (std::vector<int>{2, 1}));
}

// The register opened again: while the interventions' file is as it was read, the rows of the last
// opening serve again (the same rows, cells and widths); written since, by this program or by
// another one (another size, or the same size at another time), it is read again.
TEST_F(SanitaireFenetre, OpenedAgainTheRegisterServesItsRowsUntilTheFileChanges) {
  test::ajouterIntervention(complete(1, "FR4000000001", "05/03/2010", "Mammite"));
  test::ajouterIntervention(complete(2, "FR4000000002", "06/03/2010", std::string(30, 'W')));
  Sanitaire* f = ouvrir();
  const QStringList avant = test::cellulesEtLargeurs(f->grille1());
  const ui::SourceLignes* lignes = f->grille1()->modele().source();
  ASSERT_NE(lignes, nullptr);
  ui::decharger("Sanitaire");
  f = ouvrir();
  EXPECT_EQ(f->grille1()->modele().source(), lignes) << "the rows of the last opening";
  EXPECT_EQ(test::cellulesEtLargeurs(f->grille1()), avant);
  EXPECT_EQ(f->ensemble(), (std::vector<int>{1, 2}));
  // Sorted, then opened again: the register's order.
  commande(f, sanitaire::ColDate, "MenuFlotTriPlus");
  ASSERT_EQ(numeros(f), (std::vector<int>{1, 2}));
  ui::decharger("Sanitaire");
  f = ouvrir();
  EXPECT_EQ(test::cellulesEtLargeurs(f->grille1()), avant);

  // Written by this program.
  ui::decharger("Sanitaire");
  test::ajouterIntervention(complete(3, "FR4000000003", "07/03/2010", "Boiterie"));
  f = ouvrir();
  EXPECT_EQ(numeros(f), (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(f->ensemble(), (std::vector<int>{1, 2, 3}));
  // By another program: a record cut off (another size).
  ui::decharger("Sanitaire");
  test::couperFin(kMedic, static_cast<std::size_t>(EnrMedic::disposition().longueur()));
  f = ouvrir();
  EXPECT_EQ(numeros(f), (std::vector<int>{2, 1}));
  // The same size at another time: the object of intervention 1 written over.
  ui::decharger("Sanitaire");
  ASSERT_TRUE(test::recrireALaMemeTaille(kMedic, "Mammite", "Pi\xE9tin "));  // as the file stores it
  f = ouvrir();
  EXPECT_EQ(f->grille1()->texte(2, sanitaire::ColObjet), "Piétin");
}

TEST_F(SanitaireFenetre, TheHerdFilterIsKeptForThePickListAndFiltersNothingHere) {
  partage::FiltreTroupeau = {2, 1};
  test::ajouterIntervention(complete(1, "FR4000000001", "05/03/2010", "Mammite"));
  Sanitaire* f = ouvrir();
  EXPECT_TRUE(test::controle<QRadioButton>(f, "Option1_2")->isChecked());
  EXPECT_TRUE(test::controle<QCheckBox>(f, "Check1")->isChecked());
  EXPECT_EQ(numeros(f), (std::vector<int>{1}));
  test::controle<QRadioButton>(f, "Option1_1")->click();
  EXPECT_EQ(partage::FiltreTroupeau[0], 1);
  test::controle<QCheckBox>(f, "Check1")->click();
  EXPECT_EQ(partage::FiltreTroupeau[1], 0);
  EXPECT_EQ(numeros(f), (std::vector<int>{1}));

  // An option this window lacks, left by another module window, changes no option and stays.
  ui::enregistrerFenetre("EssaiSanitaireFiltre", [] { return new FeuilleSanitaire; });
  partage::FiltreTroupeau = {3, 1};
  test::activer(ui::afficher("EssaiSanitaireFiltre"));
  test::activer(f);
  test::traiterEvenements();
  EXPECT_TRUE(test::controle<QRadioButton>(f, "Option1_1")->isChecked());
  EXPECT_TRUE(test::controle<QCheckBox>(f, "Check1")->isChecked());
  EXPECT_EQ(partage::FiltreTroupeau[0], 3);
}

// --- Double-click and deletion ---------------------------------------------------------------------------

TEST_F(SanitaireFenetre, DoubleClickChoosesTheInterventionAndClosesTheOpenSheets) {
  enregistrerFeuillesModule();
  test::ajouterIntervention(complete(1, "FR4000000001", "05/03/2010", "Mammite"));
  test::ajouterIntervention(complete(2, "FR4000000002", "06/03/2010", "Piétin"));
  Sanitaire* f = ouvrir();
  for (const QString& n : feuillesModule()) ui::afficher(n);
  ui::afficher(sanitaire::kParametres);
  ui::Grille* g = f->grille1();

  EXPECT_TRUE(doubleCliquer(f, 2, 7));
  EXPECT_EQ(partage::NumMedicCourant, 1);
  EXPECT_EQ(f->colonneChoisie(), 7);
  EXPECT_EQ(g->couleurFond(2, 7), ui::kFondCelluleChoisie);
  EXPECT_EQ(g->couleurTexte(2, 7), QColor(Qt::white));
  EXPECT_EQ(g->couleurFond(1, 7), QColor(255, 255, 225)) << "the other cells keep their colours";
  for (const QString& n : sanitaire::fenetresFillesSanitaire()) EXPECT_FALSE(ui::estChargee(n)) << n.toStdString();
  EXPECT_TRUE(ui::estChargee(sanitaire::kCarnet)) << "the booklet stays";

  // "Voir la Fiche complète" shows the consultation sheet of that intervention.
  commande(f, 2, "MenuFlotFiche", 1);
  EXPECT_EQ(partage::NumMedicCourant, 2);
  EXPECT_TRUE(ui::estChargee(sanitaire::kInterventionsCons));

  // An intervention deleted since the fill: nothing; a sort leaves it out.
  ASSERT_TRUE(effacerIntervention(2));
  EXPECT_FALSE(doubleCliquer(f, 1, 4));
  EXPECT_EQ(partage::NumMedicCourant, 0);
  commande(f, 6, "MenuFlotTriPlus", 2);
  EXPECT_EQ(numeros(f), (std::vector<int>{1}));
}

TEST_F(SanitaireFenetre, DeletionAnsweredNoThenYesWithItsExactBytes) {
  // Ewe 1 under treatment for the mammitis of intervention 1: the sheets stored as her state's
  // start the intervention date and as its end the last day of milk withdrawal.
  for (int n : {1, 2}) test::ajouterAnimal(test::brebisVierge("FR400000000" + std::to_string(n)));
  EnrEtat etat = EnrEtat::disposition().vierge();
  etat.NumNational = "FR4000000001";
  etat.Bande = 7;
  etat.Ordre = "Rosette";
  etat.Lactation = 1;
  etat.NumLactation = 3;
  etat.DateAgnelage = "01/02/2010";
  etat.Sanitaire = "Mammite";
  etat.DebutSanitaire = "05/03/2010";
  etat.FinSanitaire = "16/03/2010";
  etat.ReserveLong1 = "gardé";
  test::ecrireEtat(1, etat);
  test::ajouterIntervention(complete(1, "FR4000000001", "05/03/2010", "Mammite"));
  test::ajouterIntervention(complete(2, "FR4000000002", "06/03/2010", "Piétin"));
  entreeAgenda("Sanitaire", 1, "Rappel");      // 1
  entreeAgenda("Sanitaire", 2, "Traitement");  // 2: the other intervention
  entreeAgenda("Repro", 1, "Echographie");     // 3: another kind
  entreeAgenda("Sanitaire", 0, "Visite");      // 4: an appointment
  entreeAgenda("Sanitaire", 1, "Traitement");  // 5
  entreeAgenda("@@@", 1, "Rémanence");         // 6: cancelled already
  entreeAgenda("Sanitaire", 1, "Rémanence");   // 7
  const std::string medic = test::octets(kMedic), agenda = test::octets(kAgenda), etats = test::octets(kEtat);
  const std::string courMedic = test::octets(compteurs::Medic.chemin);

  Sanitaire* f = ouvrir();
  ui::Grille* g = f->grille1();
  ASSERT_EQ(numeros(f), (std::vector<int>{2, 1}));
  commande(f, 7, "MenuFlotEffacer", 2);
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(messages().journal[0].texte, "CONFIRMATION DE LA SUPPRESSION ?");
  EXPECT_EQ(messages().journal[0].titre, "Suppression d'un enregistrement sanitaire");
  EXPECT_EQ(messages().journal[0].icone, ui::Icone::Exclamation);
  EXPECT_TRUE(messages().journal[0].question);
  EXPECT_EQ(messages().bips, 1);
  EXPECT_EQ(test::octets(kMedic), medic);
  EXPECT_EQ(test::octets(kAgenda), agenda);
  EXPECT_EQ(test::octets(kEtat), etats);
  EXPECT_EQ(numeros(f), (std::vector<int>{2, 1}));
  EXPECT_EQ(g->couleurFond(2, 7), ui::kFondCelluleChoisie) << "No keeps the highlighted cell";

  messages().reponses.push_back(true);
  commande(f, 7, "MenuFlotEffacer", 2);
  // The intervention's slot: zero bytes but for the mark.
  std::string attendu = medic;
  attendu.replace(0, 788, std::string(4, '\0') + "@@@" + std::string(17, ' ') + std::string(764, '\0'));
  EXPECT_EQ(test::octets(kMedic), attendu);
  EXPECT_EQ(test::octets(compteurs::Medic.chemin), courMedic);
  // Its agenda entries: only their kind.
  attendu = agenda;
  for (int n : {1, 5, 7}) attendu.replace(static_cast<std::size_t>(n - 1) * 274 + 12, 20, "@@@" + std::string(17, ' '));
  EXPECT_EQ(test::octets(kAgenda), attendu);
  // The ewe's state: its three health fields.
  attendu = etats;
  attendu.replace(82, 60, std::string(60, ' '));
  EXPECT_EQ(test::octets(kEtat), attendu);
  EXPECT_EQ(numeros(f), (std::vector<int>{2}));
  EXPECT_EQ(messages().journal.size(), 2u);
}

TEST_F(SanitaireFenetre, DeletionLeavesAStateThatDescribesAnotherIntervention) {
  test::ajouterAnimal(test::brebisVierge("FR4000000001"));
  struct Cas {
    const char* nom;
    const char* affection;
    const char* debut;
    const char* fin;
    bool efface;
  };
  const Cas cas[] = {
      {"its start and no end", "Mammite", "04/03/2010", "00/00/0000", true},
      {"its start and an end of its own", "Mammite", "04/03/2010", "12/03/2010", true},
      {"another affection", "Piétin", "04/03/2010", "00/00/0000", false},
      {"another start", "Mammite", "01/03/2010", "00/00/0000", false},
      {"a blank start", "Mammite", "", "", false},
  };
  Sanitaire* f = ouvrir();
  for (const Cas& c : cas) {
    EnrEtat etat = EnrEtat::disposition().vierge();
    etat.NumNational = "FR4000000001";
    etat.Sanitaire = c.affection;
    etat.DebutSanitaire = c.debut;
    etat.FinSanitaire = c.fin;
    test::ecrireEtat(1, etat);
    const std::string avant = test::octets(kEtat);
    test::ajouterIntervention(complete(1, "FR4000000001", "05/03/2010", "Mammite"));
    f->Recharge();
    messages().reponses.push_back(true);
    commande(f, 2, "MenuFlotEffacer");
    std::string attendu = avant;
    if (c.efface) attendu.replace(82, 60, std::string(60, ' '));
    EXPECT_EQ(test::octets(kEtat), attendu) << c.nom;
    EXPECT_TRUE(numeros(f).empty()) << c.nom;
  }
}

TEST_F(SanitaireFenetre, AnInterventionWithoutAnimalIsDeletedAllTheSame) {
  test::ajouterAnimal(test::brebisVierge("FR4000000001"));
  EnrEtat etat = EnrEtat::disposition().vierge();
  etat.Sanitaire = "Mammite";
  etat.DebutSanitaire = "04/03/2010";
  test::ecrireEtat(1, etat);
  test::ajouterIntervention(complete(0, "FR4000000001", "05/03/2010", "Mammite"));
  entreeAgenda("Sanitaire", 1, "Rappel");
  const std::string etats = test::octets(kEtat);
  Sanitaire* f = ouvrir();
  messages().reponses.push_back(true);
  commande(f, 2, "MenuFlotEffacer");
  EXPECT_EQ(test::octets(kMedic).substr(0, 24), std::string(4, '\0') + "@@@" + std::string(17, ' '));
  EXPECT_EQ(test::octets(kAgenda).substr(12, 20), "@@@" + std::string(17, ' '));
  EXPECT_EQ(test::octets(kEtat), etats) << "no state to clear";
  EXPECT_TRUE(numeros(f).empty());
}

// A power cut before any write of the deletion of an intervention (its agenda entries, the animal's
// health state, the record): at the next start the folder is as before it or as after it.
TEST_F(SanitaireFenetre, APowerCutBeforeAnyWriteOfADeletionLeavesTheFolderAsBeforeItOrAfterIt) {
  test::ajouterAnimal(test::brebisVierge("FR4000000001"));
  EnrEtat etat = EnrEtat::disposition().vierge();
  etat.Sanitaire = "Mammite";
  etat.DebutSanitaire = "04/03/2010";
  etat.FinSanitaire = "00/00/0000";
  test::ecrireEtat(1, etat);
  test::ajouterIntervention(complete(1, "FR4000000001", "05/03/2010", "Mammite"));
  for (const char* objet : {"Rappel", "Traitement"}) entreeAgenda("Sanitaire", 1, objet);
  Sanitaire* f = nullptr;
  const test::BilanCoupures bilan = test::couperChaqueEcriture(
      [&] {
        f = ouvrir();
        messages().reponses.push_back(true);
      },
      [&] { commande(f, 2, "MenuFlotEffacer"); },
      [] {
        test::traiterEvenements();
        ui::dechargerTout();
      });
  EXPECT_GE(bilan.ecritures, 4);
  EXPECT_EQ(bilan.fautes, std::vector<std::string>{});
}

TEST_F(SanitaireFenetre, ADeletionStoppedByAFailedWriteSaysWhatItWroteAndIsCompletedNextTime) {
  test::ajouterAnimal(test::brebisVierge("FR4000000001"));
  EnrEtat etat = EnrEtat::disposition().vierge();
  etat.Sanitaire = "Mammite";
  etat.DebutSanitaire = "04/03/2010";
  etat.FinSanitaire = "00/00/0000";
  test::ecrireEtat(1, etat);
  test::ajouterIntervention(complete(1, "FR4000000001", "05/03/2010", "Mammite"));
  for (const char* objet : {"Rappel", "Traitement"}) entreeAgenda("Sanitaire", 1, objet);
  const std::string medic = test::octets(kMedic), agenda = test::octets(kAgenda), etats = test::octets(kEtat);

  // The files of a deletion made in one go.
  std::string medicApres, agendaApres, etatsApres;
  {
    Sanitaire* f = ouvrir();
    messages().reponses.push_back(true);
    commande(f, 2, "MenuFlotEffacer");
    medicApres = test::octets(kMedic);
    agendaApres = test::octets(kAgenda);
    etatsApres = test::octets(kEtat);
    ui::decharger("Sanitaire");
  }
  // Each of the four writes fails in turn.
  struct Cas {
    int ecriture;
    const char* fichier;
    const char* deja;
  };
  const Cas cas[] = {{1, "Agenda.fic", nullptr},
                     {2, "Agenda.fic", "1 entrée de l'agenda annulée"},
                     {3, "Etat.fic", "2 entrées de l'agenda annulées"},
                     {4, "Medic.fic", "2 entrées de l'agenda annulées, état sanitaire de l'animal effacé"}};
  for (const Cas& c : cas) {
    test::poser(kMedic, medic);
    test::poser(kAgenda, agenda);
    test::poser(kEtat, etats);
    messages().journal.clear();
    Sanitaire* f = ouvrir();
    messages().reponses.push_back(true);
    essai::echouerALEcriture(c.ecriture);
    commande(f, 2, "MenuFlotEffacer");
    essai::echouerALEcriture(0);
    ASSERT_EQ(messages().journal.size(), 2u) << c.ecriture;
    const QString m = messages().journal[1].texte;
    EXPECT_TRUE(m.contains(c.fichier)) << m.toStdString();
    if (c.deja) EXPECT_TRUE(m.contains(QString("déjà enregistré : ") + QString::fromUtf8(c.deja))) << m.toStdString();
    else EXPECT_FALSE(m.contains("déjà enregistré")) << m.toStdString();
    EXPECT_TRUE(m.contains("Un nouveau clic sur « Effacer l'enregistrement » achève cette suppression.")) << m.toStdString();
    EXPECT_EQ(numeros(f), (std::vector<int>{1})) << "still listed";
    // Deleting it again completes the deletion.
    messages().reponses.push_back(true);
    commande(f, 2, "MenuFlotEffacer");
    EXPECT_EQ(messages().journal.size(), 3u);
    EXPECT_EQ(test::octets(kMedic), medicApres) << c.ecriture;
    EXPECT_EQ(test::octets(kAgenda), agendaApres) << c.ecriture;
    EXPECT_EQ(test::octets(kEtat), etatsApres) << c.ecriture;
    EXPECT_TRUE(numeros(f).empty());
    ui::decharger("Sanitaire");
  }
}

// --- Searches ---------------------------------------------------------------------------------------

class RechercheSanitaire : public SanitaireFenetre {
 protected:
  // 1 to 5: two of the same ewe, a lamb without band, an intervention without dates or object.
  void SetUp() override {
    test::ajouterLot(1, "Brebis");
    test::ajouterLot(2, "Agnelles");
    ajouter(1, "FR4000000001", 7, "Rosette", "0001 Brebis", "05/03/2010", "Mammite", "04/03/2010", "09/03/2010", "Oui");
    ajouter(2, "FR4000000002", 0, "Blanchette", "0002 Agnelles", "10/01/2010", "Piétin", "10/01/2010", "", "Non");
    ajouter(1, "FR4000000001", 7, "Rosette", "0001 Brebis", "20/02/2010", "Piétin", "18/02/2010", "25/02/2010", "Oui");
    ajouter(4, "FR4000000004", 12, "", "", "", "", "", "", "Non");
    ajouter(5, "FR4000000005", 3, "Rosette", "0002 Agnelles", "01/03/2010", "Vaccination", "01/03/2010", "06/03/2010", "Non");
  }
  static void ajouter(int animal, const std::string& numero, int bande, const std::string& nom, const std::string& lot,
                      const std::string& date, const std::string& objet, const std::string& debut, const std::string& fin,
                      const std::string& rappel) {
    EnrMedic e = test::interventionVierge(animal, numero, date, objet);
    e.Bande = static_cast<std::int16_t>(bande);
    e.Nom = nom;
    e.Lot = lot;
    e.DebutTraitement = debut;
    e.FinTraitement = fin;
    e.Rappel = rappel;
    e.Intervenant = "Inter " + numero.substr(numero.size() - 1);
    test::ajouterIntervention(e);
  }

  // "Recherche" on a column, the panel filled, then "Chercher" of `bouton` (the panel's own by default).
  static void chercher(Sanitaire* f, int colonne, const std::function<void(ui::PanneauxRecherche&)>& remplir, int bouton = 0) {
    commande(f, colonne, "MenuFlotRecherche");
    remplir(*f->panneaux());
    const int panneau = bouton ? bouton : sanitaire::panneauRecherche(colonne);
    ASSERT_TRUE(test::cliquer(f, QStringLiteral("CommandChercher_%1").arg(panneau)));
  }
  static void periode(ui::PanneauxRecherche& p, const QString& du, const QString& au) {
    p.debut()->setTexteOuVider(du);
    p.fin()->setTexteOuVider(au);
  }
  static void choisirObjets(ui::PanneauxRecherche& p, const QStringList& objets) {
    for (int i = 0; i < p.liste()->count(); ++i)
      p.liste()->item(i)->setSelected(objets.contains(p.liste()->item(i)->text().trimmed()));
  }
};

TEST_F(RechercheSanitaire, EachColumnsSearch) {
  struct Cas {
    const char* nom;
    int colonne;
    std::function<void(ui::PanneauxRecherche&)> remplir;
    std::vector<int> trouvees;  // in the order shown
    const char* message;        // the first line of the message of a fruitless search
  };
  const auto numero = [](const char* pays, const char* n) {
    return [=](ui::PanneauxRecherche& p) {
      p.codePays()->setText(pays);
      p.numero()->setText(n);
    };
  };
  const auto nom = [](const char* t) { return [=](ui::PanneauxRecherche& p) { p.texte()->setText(t); }; };
  const auto lot = [](int ligne) { return [=](ui::PanneauxRecherche& p) { p.grilleLots()->setLigne(ligne); }; };
  const auto dates = [](const char* du, const char* au) { return [=](ui::PanneauxRecherche& p) { periode(p, du, au); }; };
  const auto objets = [](QStringList o) { return [=](ui::PanneauxRecherche& p) { choisirObjets(p, o); }; };
  const Cas cas[] = {
      {"number and band", 2, numero("FR", "40000000017"), {1, 3}, nullptr},
      {"number without its band", 2, numero("FR", "4000000001"), {}, "FR4000000001"},
      {"band 0", 2, numero("FR", " 40000000020 "), {2}, nullptr},
      {"name", 4, nom("Rosette"), {1, 3, 5}, nullptr},
      {"unknown name", 4, nom("Noiraude"), {}, "Noiraude"},
      {"lot of row 1 (the last lot recorded)", 5, lot(1), {2, 5}, nullptr},
      {"lot of row 2", 5, lot(2), {1, 3}, nullptr},
      {"date, blank dates kept", 6, dates("01/03/2010", "15/03/2010"), {1, 4, 5}, nullptr},
      {"start", 11, dates("01/01/2010", "31/01/2010"), {2, 4}, nullptr},
      {"end, the empty end box leaving the period open", 12, dates("01/03/2010", "__/__/____"), {1, 2, 4, 5}, nullptr},
      {"objects chosen", 7, objets({"Piétin", "Mammite"}), {1, 2, 3}, nullptr},
      {"no object chosen", 7, objets({}), {4}, nullptr},
      {"an object none has", 7, objets({"Boiterie"}), {}, "Boiterie"},
  };
  for (const Cas& c : cas) {
    Sanitaire* f = ouvrir();
    messages().journal.clear();
    chercher(f, c.colonne, c.remplir);
    EXPECT_EQ(numeros(f), c.trouvees) << c.nom;
    if (c.message) {
      ASSERT_EQ(messages().journal.size(), 1u) << c.nom;
      EXPECT_EQ(messages().journal[0].texte, QString::fromUtf8(c.message) + "\r Rien en fichier") << c.nom;
      EXPECT_EQ(messages().journal[0].titre, "") << c.nom;
      EXPECT_EQ(f->grille1()->lignes(), 2) << c.nom;
      EXPECT_EQ(f->grille1()->texte(0, 2), "N° Identification") << c.nom;
      EXPECT_EQ(f->ensemble(), (std::vector<int>{1, 2, 3, 4, 5})) << c.nom << ": the set is kept";
    } else {
      EXPECT_TRUE(messages().journal.empty()) << c.nom;
    }
    ui::decharger("Sanitaire");
  }
}

TEST_F(RechercheSanitaire, SearchesNarrowStepByStepInReversedOrder) {
  ecrireDrapeaux({13});  // "Lait" hidden
  Sanitaire* f = ouvrir();
  ASSERT_TRUE(f->signaleColonnesMasquees());
  ASSERT_TRUE(test::cliquer(f, "CommandDétails"));  // all columns: "Nom Inter" at 1300
  ASSERT_FALSE(f->signaleColonnesMasquees());
  chercher(f, 4, [](ui::PanneauxRecherche& p) { p.texte()->setText("Rosette"); });
  EXPECT_EQ(numeros(f), (std::vector<int>{1, 3, 5}));
  EXPECT_EQ(f->grille1()->largeurColonne(14), 500) << "the settings are not applied";
  EXPECT_EQ(f->grille1()->largeurColonne(17), 1300) << "Nom Inter keeps its width";
  EXPECT_EQ(f->grille1()->texte(1, 3), "7");
  EXPECT_EQ(f->grille1()->couleurFond(1, 0), QColor(255, 255, 225));
  EXPECT_FALSE(f->signaleColonnesMasquees());
  // The lot of "0001 Brebis": row 2 of the lot grid.
  chercher(f, 5, [](ui::PanneauxRecherche& p) { p.grilleLots()->setLigne(2); });
  EXPECT_EQ(numeros(f), (std::vector<int>{3, 1}));
  // "Chercher" with a column without criterion, pressed in a panel still open, lists the whole set;
  // a fruitless search keeps the set.
  ASSERT_TRUE(doubleCliquer(f, 1, 8));
  ASSERT_TRUE(test::cliquer(f, "CommandChercher_3"));
  EXPECT_EQ(numeros(f), (std::vector<int>{1, 3}));
  chercher(f, 6, [](ui::PanneauxRecherche& p) { periode(p, "01/01/2011", "31/12/2011"); });
  EXPECT_TRUE(numeros(f).empty());
  EXPECT_EQ(messages().journal.back().texte, "\r Rien en fichier");
  EXPECT_EQ(f->ensemble(), (std::vector<int>{3, 1})) << "the set of the search before";
  // "Ensemble du Troupeau" starts from every intervention again.
  f->EnsembleDuTroupeau();
  EXPECT_EQ(f->ensemble(), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(RechercheSanitaire, PanelsOpenFillAndRefuseAPeriodInTheWrongOrder) {
  test::ajouterLot(3, "@@@");
  Sanitaire* f = ouvrir();
  commande(f, 2, "MenuFlotRecherche");
  auto* cadre1 = test::controle<QGroupBox>(f, "FrameRecherche_1");
  EXPECT_TRUE(cadre1->isVisible());
  EXPECT_EQ(cadre1->title(), "N° Identification");
  EXPECT_EQ(f->panneaux()->codePays()->text(), "FR");
  commande(f, 7, "MenuFlotRecherche");
  EXPECT_TRUE(cadre1->isVisible()) << "a panel shown stays until an X";
  ASSERT_GT(f->panneaux()->liste()->count(), 10);
  EXPECT_EQ(f->panneaux()->liste()->item(0)->text().size(), 40) << "the labels as stored";
  commande(f, 5, "MenuFlotRecherche");
  ui::Grille* lots = f->panneaux()->grilleLots();
  EXPECT_EQ(test::controle<QGroupBox>(f, "FrameRecherche_10")->title(), "Lots d'animaux et Situations");
  ASSERT_EQ(lots->lignes(), 3) << "the deleted lot is left out";
  EXPECT_EQ(lots->texte(1, 1), "0002");
  EXPECT_EQ(lots->texte(1, 2), "Agnelles");
  commande(f, 13, "MenuFlotRecherche");  // "Rappel": no panel
  commande(f, 11, "MenuFlotRecherche");
  EXPECT_EQ(test::controle<QGroupBox>(f, "FrameRecherche_8")->title(), "Début");
  EXPECT_EQ(f->panneaux()->fin()->texte(), "15/03/2010");
  ASSERT_TRUE(test::cliquer(f, "CommandFermer_9"));
  for (int i : {1, 3, 5, 8, 10}) EXPECT_FALSE(test::controle<QWidget>(f, QStringLiteral("FrameRecherche_%1").arg(i))->isVisible()) << i;

  // The period ending before it begins, or without a beginning.
  for (const QString& du : {QStringLiteral("20/03/2010"), QStringLiteral("__/__/____")}) {
    messages().journal.clear();
    chercher(f, 6, [&](ui::PanneauxRecherche& p) { periode(p, du, "01/03/2010"); });
    ASSERT_EQ(messages().journal.size(), 1u);
    EXPECT_EQ(messages().journal[0].texte, "Dates non concordantes");
    EXPECT_EQ(messages().journal[0].titre, "Consultations - Dates Début et Fin");
    EXPECT_EQ(f->panneaux()->debut()->texte(), "__/__/____");
    EXPECT_EQ(f->panneaux()->fin()->texte(), "15/03/2010");
    EXPECT_EQ(numeros(f), (std::vector<int>{5, 4, 3, 2, 1})) << "no search";
  }
  // Only the period panel's own button checks the order.
  messages().journal.clear();
  commande(f, 6, "MenuFlotRecherche");
  periode(*f->panneaux(), "20/03/2010", "01/03/2010");
  commande(f, 4, "MenuFlotRecherche");
  f->panneaux()->texte()->setText("Rosette");
  ASSERT_TRUE(test::cliquer(f, "CommandChercher_3"));
  EXPECT_EQ(numeros(f), (std::vector<int>{1, 3, 5}));
  EXPECT_TRUE(messages().journal.empty());
}

// The lots of the lot search panel: a lot's start as stored, an open stay's end (the lot's empty box)
// and a start left empty show empty; the lot file keeps its bytes.
TEST_F(RechercheSanitaire, TheLotPanelShowsAnEmptyDateEmpty) {
  test::ajouterLot(3, "Béliers", "Le Pré Haut", "Bergerie", "01/02/2010");
  test::ajouterLot(4, "Vides", "", "", "__/__/____");
  const std::string avant = test::octets(std::string(compteurs::Lots.fichier));
  Sanitaire* f = ouvrir();
  commande(f, 5, "MenuFlotRecherche");
  ui::Grille* lots = f->panneaux()->grilleLots();
  ASSERT_EQ(lots->lignes(), 5);
  EXPECT_EQ(test::textesLigne(lots, 1), (QStringList{"4", "0004", "Vides", "", "", "", "", ""}));
  EXPECT_EQ(test::textesLigne(lots, 2),
            (QStringList{"3", "0003", "Béliers", "Le Pré Haut", "Bergerie", "01/02/2010", "", ""}));
  EXPECT_EQ(lots->texte(3, 6), "");
  EXPECT_EQ(test::octets(std::string(compteurs::Lots.fichier)), avant);
}

// --- Sorts ------------------------------------------------------------------------------------------------

TEST_F(RechercheSanitaire, SortsOfEachColumn) {
  struct Cas {
    int colonne;
    std::vector<int> croissant;  // "Tri décroissant" gives the reverse
  };
  const Cas cas[] = {
      {2, {3, 1, 2, 4, 5}},  // equal keys keep the order of the rows sorted (5, 4, 3, 2, 1)
      {3, {2, 4, 5, 3, 1}},  // bands as text: 0, 12, 3, 7, 7
      {4, {4, 2, 5, 3, 1}},
      {5, {4, 3, 1, 5, 2}},
      {6, {2, 3, 5, 1}},     // the blank date left out
      {7, {4, 1, 3, 2, 5}},
      {11, {2, 3, 5, 1}},
      {12, {3, 5, 1}},
      {13, {5, 4, 2, 3, 1}},  // every "Non" before every "Oui"
  };
  for (const Cas& c : cas) {
    Sanitaire* f = ouvrir();
    commande(f, c.colonne, "MenuFlotTriPlus");
    EXPECT_EQ(numeros(f), c.croissant) << c.colonne;
    // Descending from the ascending order: equal keys come reversed too.
    commande(f, c.colonne, "MenuFlotTriMoins");
    EXPECT_EQ(numeros(f), std::vector<int>(c.croissant.rbegin(), c.croissant.rend())) << c.colonne;
    ui::decharger("Sanitaire");
  }

  // The rows rebuilt: bands in digits, the intervener, the shading, the current cell, the widths kept.
  ecrireDrapeaux({11});
  Sanitaire* f = ouvrir();
  commande(f, 3, "MenuFlotTriPlus");
  ui::Grille* g = f->grille1();
  EXPECT_EQ(g->texte(1, 3), "0");
  EXPECT_EQ(g->texte(1, 17), "Inter 2");
  EXPECT_EQ(g->texte(0, 17), "Nom Inter");
  EXPECT_EQ(g->couleurFond(1, 0), QColor(255, 255, 225));
  EXPECT_EQ(g->couleurFond(2, 0), QColor(Qt::white));
  EXPECT_EQ(g->ligne(), 1);
  EXPECT_EQ(g->colonne(), 1);
  EXPECT_EQ(g->largeurColonne(12), 0) << "a column the settings hide stays hidden";
  // A column without key: the titles and one empty row.
  commande(f, 8, "MenuFlotTriPlus");
  EXPECT_EQ(g->lignes(), 2);
  EXPECT_EQ(g->texte(1, 0), "");
  EXPECT_EQ(g->texte(0, 2), "N° Identification");
  // After a search the sort orders exactly the rows shown.
  f->Recharge();
  chercher(f, 4, [](ui::PanneauxRecherche& p) { p.texte()->setText("Rosette"); });
  commande(f, 6, "MenuFlotTriMoins");
  EXPECT_EQ(numeros(f), (std::vector<int>{1, 5, 3}));
}

// --- The column chooser --------------------------------------------------------------------------------------

TEST_F(SanitaireFenetre, TheChooserWritesTheSixteenValuesAndLaysTheRegisterOut) {
  test::ajouterIntervention(complete(1, "FR4000000001", "05/03/2010", "Mammite"));
  Sanitaire* f = ouvrir();
  ASSERT_TRUE(test::cliquer(f, "MenuAffichage"));
  auto* c = qobject_cast<sanitaire::Sanitaire_Parametres*>(ui::fenetre(sanitaire::kParametres));
  ASSERT_TRUE(c);
  EXPECT_EQ(c->windowTitle(), "Paramètres d'affichage - Sanitaire");
  for (int i = 2; i <= 17; ++i) {
    EXPECT_TRUE(c->check(i)->isChecked()) << i;
    EXPECT_EQ(c->check(i)->isVisibleTo(c), i != 3 && i != 4) << i;
    EXPECT_EQ(c->check(i)->isEnabled(), i != 2 && i != 6 && i != 7) << i;
    if (c->check(i)->isVisibleTo(c)) {
      EXPECT_GE(c->check(i)->width(), c->check(i)->sizeHint().width()) << i;
    }
  }
  EXPECT_FALSE(c->check(0)->isVisibleTo(c));
  EXPECT_EQ(c->check(14)->text(), "Rémanence lait");

  // "Rémanence lait" unticked: value 13 written 0, "Lait" hidden, Label0 red.
  c->check(14)->setChecked(false);
  ASSERT_TRUE(test::cliquer(c, "Command1"));
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee(sanitaire::kParametres));
  EXPECT_EQ(test::octets(chemins::SanitaireParametres), "1,1,1,1,1,1,1,1,1,1,1,1,0,1,1,1\r\n");
  std::vector<int> attendu = largeursVue(sanitaire::Vue::Parametres, 0);
  attendu[14] = 0;
  EXPECT_EQ(largeursDe(f->grille1()), attendu);
  EXPECT_TRUE(f->signaleColonnesMasquees());
  EXPECT_EQ(f->grille1()->texte(1, 2), "FR4000000001") << "titles and cells untouched";

  // Ticked again: shown, Label0 green.
  ASSERT_TRUE(test::cliquer(f, "MenuAffichage"));
  c = qobject_cast<sanitaire::Sanitaire_Parametres*>(ui::fenetre(sanitaire::kParametres));
  ASSERT_TRUE(c);
  EXPECT_FALSE(c->check(14)->isChecked());
  c->check(14)->setChecked(true);
  ASSERT_TRUE(test::cliquer(c, "Command1"));
  EXPECT_EQ(test::octets(chemins::SanitaireParametres), "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1\r\n");
  EXPECT_EQ(largeursDe(f->grille1()), largeursVue(sanitaire::Vue::Parametres, 0));
  EXPECT_FALSE(f->signaleColonnesMasquees());
}

TEST_F(SanitaireFenetre, TheChoosersGreyedAndHiddenBoxesWriteBackWhatTheyRead) {
  test::poser(chemins::SanitaireParametres, "0,0,0,0,0,0,1,1,1,1,1,1,1,1,1\r\n");  // 15 values
  Sanitaire* f = ouvrir();
  ASSERT_TRUE(test::cliquer(f, "MenuAffichage"));
  auto* c = qobject_cast<sanitaire::Sanitaire_Parametres*>(ui::fenetre(sanitaire::kParametres));
  ASSERT_TRUE(c);
  EXPECT_FALSE(c->check(2)->isChecked());
  EXPECT_FALSE(c->check(5)->isChecked());
  EXPECT_TRUE(c->check(17)->isChecked()) << "a missing value counts as 1";
  c->check(2)->setChecked(true);  // cannot happen on screen: the box is greyed
  c->check(5)->setChecked(true);
  ASSERT_TRUE(test::cliquer(c, "Command1"));
  EXPECT_EQ(test::octets(chemins::SanitaireParametres), "0,0,0,1,0,0,1,1,1,1,1,1,1,1,1,1\r\n");

  // The close box saves nothing.
  ASSERT_TRUE(test::cliquer(f, "MenuAffichage"));
  c = qobject_cast<sanitaire::Sanitaire_Parametres*>(ui::fenetre(sanitaire::kParametres));
  c->check(8)->setChecked(false);
  c->close();
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee(sanitaire::kParametres));
  EXPECT_EQ(test::octets(chemins::SanitaireParametres), "0,0,0,1,0,0,1,1,1,1,1,1,1,1,1,1\r\n");

  // A file that cannot be written: the message, the chooser stays open.
  ASSERT_TRUE(test::cliquer(f, "MenuAffichage"));
  c = qobject_cast<sanitaire::Sanitaire_Parametres*>(ui::fenetre(sanitaire::kParametres));
  c->check(8)->setChecked(false);
  essai::echouerALEcriture(1);
  ASSERT_TRUE(test::cliquer(c, "Command1"));
  essai::echouerALEcriture(0);
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_TRUE(messages().journal[0].texte.contains("SanitaireParamètres.fic")) << messages().journal[0].texte.toStdString();
  EXPECT_TRUE(ui::estChargee(sanitaire::kParametres));
  EXPECT_EQ(test::octets(chemins::SanitaireParametres), "0,0,0,1,0,0,1,1,1,1,1,1,1,1,1,1\r\n");

  // A double-click on an intervention closes it without saving.
  test::ajouterIntervention(complete(1, "FR4000000001", "05/03/2010", "Mammite"));
  f->Recharge();
  EXPECT_TRUE(doubleCliquer(f, 1, 2));
  EXPECT_FALSE(ui::estChargee(sanitaire::kParametres));
}

// --- Printing -------------------------------------------------------------------------------------------

TEST_F(SanitaireFenetre, PrintedRegister) {
  ASSERT_TRUE(korvel::ecrireParametres(chemins::ExplAdmin, [] {
    std::vector<ValeurParametre> v;
    const char* valeurs[19] = {"GAEC des Sources", "012345678", "", "Le Bourg", "12000", "Rodez"};
    for (int i = 0; i < 19; ++i) v.push_back(ValeurParametre::texte(i < 6 ? valeurs[i] : ""));
    return v;
  }()));
  for (int i = 1; i <= 50; ++i) {
    EnrMedic e = complete(i, "FR40000" + std::to_string(10000 + i), "05/03/2010", "Mammite");
    e.Nom = "Brunette";
    e.RemanenceLait = "71";
    e.TraitesEliminees = "93";
    e.Bande = 77;
    if (i == 1) {
      e.Observation = "Une observation de quarante-cinq caractères..";
      e.Objet = "Une intervention de trente et un";
      e.Intervenant = "Cabinet vétérinaire des Causses";
    }
    test::ajouterIntervention(e);
  }
  ecrireDrapeaux({4});  // "Lot" hidden on screen
  Sanitaire* f = ouvrir();
  ASSERT_EQ(f->grille1()->lignes(), 51);
  const QString texte = test::imprimerEnTexte([&] { ASSERT_TRUE(test::cliquer(f, "MenuImpression")); });
  const QStringList pages = texte.split('\f', Qt::SkipEmptyParts);
  ASSERT_EQ(pages.size(), 2) << texte.toStdString();
  const QString p1 = pages[0].simplified(), p2 = pages[1].simplified();
  EXPECT_TRUE(p1.contains("GAEC des Sources - N° exploitation : 012345678 Le Bourg 12000 Rodez")) << p1.toStdString();
  EXPECT_TRUE(p1.contains("Registre Sanitaire - 15/03/2010")) << p1.toStdString();
  EXPECT_TRUE(p1.contains("Page 1"));
  EXPECT_TRUE(p2.contains("Page 2"));
  for (const QString& p : {p1, p2})
    for (const char* titre : {"N° IDENTIFICATION", "LOT", "DATE INTER", "INTERVENTION", "ANA", "ORD", "OBSERVATION",
                              "DEB. TRAIT.", "FIN TRAIT.", "RAPP", "VIAN", "NOM INTER"})
      EXPECT_TRUE(p.contains(titre)) << titre;
  EXPECT_TRUE(p1.contains("0001 Brebis")) << "a column hidden on screen is printed";
  EXPECT_TRUE(p1.contains("77")) << "the bands print";
  EXPECT_FALSE(texte.contains("Brunette")) << "the name never prints";
  EXPECT_FALSE(texte.contains("71")) << "the milk withdrawal never prints";
  EXPECT_FALSE(texte.contains("93")) << "the milkings never print";
  // Rows 1 to 49 on page 1 (the newest first), row 50 on page 2.
  EXPECT_EQ(test::occurrences(p1, "FR4000010"), 49);
  EXPECT_EQ(test::occurrences(p2, "FR4000010"), 1);
  EXPECT_TRUE(p2.contains("FR4000010001"));
  // Texts cut to their column's characters.
  EXPECT_TRUE(p2.contains("Une observation de quarante-ci")) << p2.toStdString();
  EXPECT_FALSE(texte.contains("Une observation de quarante-cin"));
  EXPECT_TRUE(p2.contains("Une intervention de trente et"));
  EXPECT_FALSE(texte.contains("Une intervention de trente et un"));
  EXPECT_TRUE(p2.contains("Cabinet vétérinaire"));
  EXPECT_FALSE(texte.contains("Cabinet vétérinaire d"));
  EXPECT_EQ(f->grilleImpression()->colonnes(), 13);
  EXPECT_EQ(f->grilleImpression()->texte(0, 0), " N° IDENTIFICATION");
  EXPECT_EQ(f->grilleImpression()->texte(0, 1), "");
  EXPECT_TRUE(messages().journal.empty());

  // A cancelled dialog ends the command silently.
  EXPECT_TRUE(test::imprimerEnTexte([] {}).isEmpty());
  ASSERT_TRUE(test::cliquer(f, "MenuImpression"));
  EXPECT_TRUE(messages().journal.empty());
}

// --- Menus, the selection, the clock, the boxes ----------------------------------------------------------------

TEST_F(SanitaireFenetre, MenusAndTheirWindows) {
  Sanitaire* f = ouvrir();
  QStringList barre;
  for (QAction* a : f->menuBar()->actions()) barre << a->text();
  EXPECT_EQ(barre, (QStringList{"MENU GENERAL", "Carnet sanitaire", "Bâtiments", "Affichage", "Impression", "Calculatrice", "Aide"}));
  QStringList general;
  for (QAction* a : f->menuGeneral()->actions()) general << a->text();
  EXPECT_EQ(general, (QStringList{"Propositions", "Identification", "Mouvements", "Repro", "Sanitaire", "Production laitière",
                                  "Croissance - Engraissement", "", "Fermer"}));
  QStringList flottant;
  for (QAction* a : f->menuFlot()->actions()) flottant << a->text();
  EXPECT_EQ(flottant, (QStringList{"Voir la Fiche complète", "", "Effacer l'enregistrement", "", "Tri croissant",
                                   "Tri décroissant", "", "Recherche", "", "Ensemble du Troupeau"}));
  EXPECT_EQ(f->menuFlot()->title(), "MenuFlottant");
  // Items whose window is not built stay disabled.
  EXPECT_EQ(test::action(f, "MenuCarnetSanitaire")->isEnabled(), ui::estDisponible(sanitaire::kCarnet));
  EXPECT_EQ(test::action(f, "MenuBâtiments")->isEnabled(), ui::estDisponible(sanitaire::kBatiments));
  EXPECT_EQ(test::action(f, "MenuFlotFiche")->isEnabled(), ui::estDisponible(sanitaire::kInterventionsCons));
  EXPECT_EQ(test::controle(f, "Command0")->isEnabled(), ui::estDisponible(sanitaire::kListeTroupeau));
  EXPECT_TRUE(test::action(f, "MenuAffichage")->isEnabled());
  EXPECT_TRUE(test::action(f, "MenuCalcul")->isEnabled());

  enregistrerFeuillesModule();
  int aides = 0;
  ui::ouvrirAide = [&](QWidget*) { ++aides; };
  emit f->menuFlot()->aboutToShow();  // the items looked at again, as each opening of the menu does
  test::activer(f);
  for (const char* item : {"MenuCarnetSanitaire", "MenuBâtiments", "MenuCalcul"}) ASSERT_TRUE(test::cliquer(f, item)) << item;
  EXPECT_TRUE(ui::estChargee(sanitaire::kCarnet));
  EXPECT_TRUE(ui::estChargee(sanitaire::kBatiments));
  EXPECT_TRUE(ui::estChargee("Calcul"));
  ASSERT_TRUE(test::cliquer(f, "MenuAide"));
  EXPECT_EQ(aides, 1);
  ui::ouvrirAide = nullptr;
  for (const QString& n : feuillesModule()) ui::afficher(n);

  // Its own module item closes the window and its child windows.
  ASSERT_TRUE(test::cliquer(f, "MenuSanitaire"));
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee("Sanitaire"));
  for (const QString& n : sanitaire::fenetresFillesSanitaire()) EXPECT_FALSE(ui::estChargee(n)) << n.toStdString();
  EXPECT_TRUE(ui::estChargee("Calcul"));

  // "Identification" shows the register and closes the health window; the register's own module
  // menu leads back; "Fermer" closes.
  f = ouvrir();
  ASSERT_TRUE(test::cliquer(f, "MenuIdentification"));
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee("Sanitaire"));
  QWidget* registre = ui::fenetre("Identification");
  ASSERT_TRUE(registre);
  QAction* sanitaireItem = test::action(registre, "MenuSanitaire");
  ASSERT_TRUE(sanitaireItem && sanitaireItem->isEnabled());
  sanitaireItem->trigger();
  test::traiterEvenements();
  EXPECT_TRUE(ui::estChargee("Sanitaire"));
  EXPECT_FALSE(ui::estChargee("Identification"));
  ASSERT_TRUE(test::cliquer(ui::fenetre("Sanitaire"), "MenuFermer"));
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee("Sanitaire"));
}

TEST_F(SanitaireFenetre, TheSelectionOfANewIntervention) {
  enregistrerFeuillesModule();
  Sanitaire* f = ouvrir();
  ui::Grille* g = f->grille2();
  const auto remplir = [&](int lignes) {
    sanitaire::preparerSelection(*g);
    g->setLignes(lignes + 1);
    for (int l = 1; l <= lignes; ++l) {
      g->setTexte(l, 0, QString::number(10 + l));
      g->setTexte(l, 2, QString("FR40000000%1").arg(10 + l));
    }
  };
  // Delete, Backspace and Cancel remove the selected row; on row 1 they empty it.
  remplir(4);
  g->setLigne(3);
  test::touche(g, Qt::Key_Delete);
  EXPECT_EQ(numeros(g), (std::vector<int>{11, 12, 14}));
  g->setLigne(3);
  test::touche(g, Qt::Key_Backspace);
  EXPECT_EQ(numeros(g), (std::vector<int>{11, 12}));
  g->setLigne(2);
  test::touche(g, Qt::Key_A, "a");
  EXPECT_EQ(numeros(g), (std::vector<int>{11, 12})) << "another key does nothing";
  g->setLigne(1);
  test::touche(g, Qt::Key_Cancel);
  EXPECT_EQ(g->lignes(), 3);
  EXPECT_EQ(g->texte(1, 0), "");
  EXPECT_EQ(g->texte(0, 2), "N° Identification");

  // The right button with an empty first row: nothing, whatever the rows below hold.
  ui::afficher(sanitaire::kListeTroupeau);
  test::boutonDroitCellule(g, 2, 2);
  test::traiterEvenements();
  EXPECT_FALSE(ui::estChargee(sanitaire::kInterventions));
  EXPECT_TRUE(ui::estChargee(sanitaire::kListeTroupeau));
  // An animal in row 1: the pick list closes and the intervention sheet opens; the selection stays.
  remplir(2);
  test::boutonDroitCellule(g, 2, 2);
  test::traiterEvenements();
  EXPECT_TRUE(ui::estChargee(sanitaire::kInterventions));
  EXPECT_FALSE(ui::estChargee(sanitaire::kListeTroupeau));
  EXPECT_EQ(numeros(g), (std::vector<int>{11, 12}));

  // "Elevage" empties the selection and shows the pick list.
  emit f->menuFlot()->aboutToShow();
  ASSERT_TRUE(test::controle(f, "Command0")->isEnabled());
  ASSERT_TRUE(test::cliquer(f, "Command0"));
  EXPECT_EQ(g->lignes(), 2);
  EXPECT_EQ(g->texte(1, 0), "");
  EXPECT_EQ(g->texte(0, 13), "Rappel");
  EXPECT_TRUE(ui::estChargee(sanitaire::kListeTroupeau));
}

TEST_F(SanitaireFenetre, TheCaptionClockKeepsTheDayOfTheLoading) {
  suffixe_ = " - GAEC";
  Sanitaire* f = ouvrir();
  auto* horloge = f->findChild<ui::HorlogeTitre*>();
  ASSERT_TRUE(horloge);
  EXPECT_EQ(horloge->minuterie()->interval(), 1000);
  partage::DateDuJour = "16/03/2010";
  horloge->RafraichirTitre();
  EXPECT_TRUE(f->windowTitle().startsWith("Trevane - Korvel - Registre sanitaire -  Lundi  ")) << f->windowTitle().toStdString();
  EXPECT_TRUE(f->windowTitle().endsWith(" - GAEC"));
  const QDateTime instant(QDate(2010, 3, 17), QTime(8, 5, 9));
  EXPECT_EQ(horloge->titreA(instant).toStdString(), "Trevane - Korvel - Registre sanitaire -  Lundi   17/03/2010 08:05:09 - GAEC");
}

TEST_F(SanitaireFenetre, DateNumberAndCountryBoxesAndTheCalendar) {
  test::ajouterIntervention(complete(1, "FR4000000001", "05/03/2010", "Mammite"));
  Sanitaire* f = ouvrir();
  test::activer(f);
  auto* du = test::controle<ui::BoiteMasquee>(f, "MaskEdBoxDate_2");
  test::saisir(du, "31042010");
  EXPECT_EQ(du->texte(), "__/__/____");
  EXPECT_EQ(messages().bips, 2);
  test::saisir(du, "01022010");
  EXPECT_EQ(du->texte(), "01/02/2010");

  commande(f, 2, "MenuFlotRecherche");
  QLineEdit* nombre = f->panneaux()->numero();
  test::saisir(nombre, "fr12_3");
  EXPECT_EQ(nombre->text(), "FR12_3");
  test::saisir(nombre, "12,5");
  EXPECT_EQ(nombre->text(), "12.5");
  test::saisir(nombre, "12A");
  EXPECT_EQ(nombre->text(), "") << "a capital typed as such empties the box";
  QLineEdit* pays = f->panneaux()->codePays();
  test::saisir(pays, "F");
  ASSERT_EQ(messages().journal.size(), 1u);
  EXPECT_EQ(messages().journal[0].texte, "NUMERO NATIONAL D'IDENTIFICATION - Code pays incorrect");
  EXPECT_EQ(messages().journal[0].titre, "");

  // Each calendar button fills its own box: CommandDate_0 the "au" box.
  auto* cadre = test::controle<ui::FrameCalendrier>(f, "FrameCalendrier");
  ASSERT_TRUE(test::cliquer(f, "CommandDate_0"));
  EXPECT_TRUE(cadre->isVisible());
  emit cadre->calendrier()->clicked(QDate(2010, 2, 5));
  EXPECT_EQ(test::controle<ui::BoiteMasquee>(f, "MaskEdBoxDate_3")->texte(), "05/02/2010");
  ASSERT_TRUE(test::cliquer(f, "CommandDate_2"));
  ASSERT_TRUE(test::cliquer(f, "MonthViewCommand"));
  EXPECT_EQ(du->texte(), "15/03/2010");
  commande(f, 6, "MenuFlotRecherche");
  ASSERT_TRUE(test::cliquer(f, "CommandDate8_0"));
  emit cadre->calendrier()->clicked(QDate(2009, 12, 24));
  EXPECT_EQ(f->panneaux()->debut()->texte(), "24/12/2009");
  ASSERT_TRUE(test::cliquer(f, "CommandDate8_1"));
  ASSERT_TRUE(test::cliquer(f, "CommandCalend"));
  EXPECT_FALSE(cadre->isVisible());
}

// --- Widths -----------------------------------------------------------------------------------------

TEST_F(SanitaireFenetre, EveryCellOfTheRegisterReadsWholeWhateverItsWidestText) {
  // The first intervention's texts are the longest and narrow, the second's wider with fewer
  // characters: a column as wide as its text of the most characters would cut the second's.
  const auto textes = [](EnrMedic e, char lettre, int longueur) {
    const std::string t(static_cast<std::size_t>(longueur), lettre);
    e.Nom = t;
    e.Lot = t;
    e.Intervenant = t;
    e.Observation = t + t;
    return e;
  };
  test::ajouterIntervention(textes(complete(1, "FR4000000001", "05/03/2010", std::string(34, 'i')), 'i', 34));
  test::ajouterIntervention(textes(complete(2, "FR4000000002", "06/03/2010", std::string(20, 'W')), 'W', 20));
  Sanitaire* f = ouvrir();
  ui::Grille* g = f->grille1();
  ASSERT_EQ(numeros(f), (std::vector<int>{2, 1}));
  EXPECT_EQ(g->texte(1, sanitaire::ColObjet), QString(20, u'W'));
  EXPECT_EQ(test::cellulesCoupees(*g), QStringList()) << "the reload";
  f->Details();
  f->Details();
  EXPECT_EQ(test::cellulesCoupees(*g), QStringList()) << "every column";
  commande(f, sanitaire::ColObjet, "MenuFlotTriPlus");
  EXPECT_EQ(numeros(f), (std::vector<int>{1, 2}));
  EXPECT_EQ(test::cellulesCoupees(*g), QStringList()) << "the sort";
}

// A search reads its rows again and keeps the register's widths for the rows it keeps unchanged:
// every cell still reads whole, whether it keeps every row of the register (the band written in
// digits), only the row of the widest texts, or only the row of the most characters.
TEST_F(SanitaireFenetre, EveryCellReadsWholeAfterEachSearchOnTheRegistersRows) {
  const auto textes = [](EnrMedic e, char lettre, int longueur, int bande) {
    const std::string t(static_cast<std::size_t>(longueur), lettre);
    e.Nom = t;
    e.Lot = t;
    e.Intervenant = t;
    e.Observation = t + t;
    e.Bande = static_cast<std::int16_t>(bande);
    return e;
  };
  test::ajouterIntervention(textes(complete(1, "FR4000000001", "05/03/2010", std::string(34, 'i')), 'i', 34, 0));
  test::ajouterIntervention(textes(complete(2, "FR4000000002", "06/03/2010", std::string(20, 'W')), 'W', 20, 12345));
  Sanitaire* f = ouvrir();
  ui::Grille* g = f->grille1();
  ASSERT_EQ(numeros(f), (std::vector<int>{2, 1}));
  EXPECT_EQ(test::cellulesCoupees(*g), QStringList()) << "the reload";
  const auto chercher = [&](const char* du, const char* au) {
    commande(f, sanitaire::ColDate, "MenuFlotRecherche");
    f->panneaux()->debut()->setTexteOuVider(QString::fromUtf8(du));
    f->panneaux()->fin()->setTexteOuVider(QString::fromUtf8(au));
    ASSERT_TRUE(test::cliquer(f, QStringLiteral("CommandChercher_%1").arg(sanitaire::panneauRecherche(sanitaire::ColDate))));
  };
  chercher("01/03/2010", "31/03/2010");
  EXPECT_EQ(numeros(f).size(), 2u);
  EXPECT_EQ(g->texte(1, sanitaire::ColBande).isEmpty(), false);
  EXPECT_EQ(test::cellulesCoupees(*g), QStringList()) << "every row";
  chercher("06/03/2010", "06/03/2010");
  EXPECT_EQ(numeros(f), (std::vector<int>{2}));
  EXPECT_EQ(test::cellulesCoupees(*g), QStringList()) << "the widest texts' row";
  // A search looks among the rows listed: the register listed again first.
  f->Recharge();
  chercher("05/03/2010", "05/03/2010");
  EXPECT_EQ(numeros(f), (std::vector<int>{1}));
  EXPECT_EQ(test::cellulesCoupees(*g), QStringList()) << "the row of the most characters";
  f->Recharge();
  chercher("01/03/2010", "31/03/2010");
  EXPECT_EQ(numeros(f).size(), 2u);
  EXPECT_EQ(test::cellulesCoupees(*g), QStringList()) << "every row again";
}

}  // namespace
}  // namespace korvel
