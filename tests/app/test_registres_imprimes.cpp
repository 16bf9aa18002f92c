// Every printed register on a farm whose records hold the longest values a farm of full size holds:
// the widest numbers, dates, ages, names, lots, places and remarks. Read back from the PDF file, a
// date or an age prints whole, every text lies between the page's left and right rules, and no
// title or cell is narrowed by more than a fifth; a remark cut on purpose stays cut.
#include <QFontMetricsF>
#include <string>

#include "BoiteMasquee.h"
#include "Chemins.h"
#include "Compteur.h"
#include "Dates.h"
#include "EnrRotCulture.h"
#include "Essai.h"
#include "Ferme.h"
#include "FichierEnregistrements.h"
#include "AnnuaireFenetres.h"
#include "Grille.h"
#include "Impression.h"
#include "Impressions.h"
#include "Modules.h"
#include "Parametres.h"
#include "Partage.h"
#include "Polices.h"

namespace korvel {
namespace {

// The longest values of the fields.
const std::string kNumero = "FR_999_999_99999", kNumeroPere = "FR_888_888_88888";
const std::string kDate = "28/12/2008", kDateVoir = "29/12/2008", kDateTerme = "27/05/2009";
const std::string kLot = "0001 Agneaux d'engraissement", kNomLot = "Agneaux d'engraissement";
const std::string kRace = "Manech tête rousse", kNom = "Mirabelle", kParcelle = "Champ du moulin",
                  kBatiment = "Hangar nord", kIntervenant = "Cabinet vétérinaire des Causses";
const std::string kRemarque = "Achetée au marché de Réquista, vaccinée à l'entrée, boiterie légère à revoir";

class RegistresImprimes : public test::EssaiFenetres {
 protected:
  RegistresImprimes() {
    app::enregistrerModules();
    fixerJour(DateCivile{2009, 2, 15});
    partage::FiltreTroupeau = {0, 1};
    std::vector<ValeurParametre> v(19, ValeurParametre::texte(""));
    const char* ferme[6] = {"GAEC des Grands Causses du Larzac",      "012345678", "",
                            "Route de Millau, lieu-dit La Cavalerie", "12230",     "La Cavalerie"};
    for (int i = 0; i < 6; ++i) v[static_cast<std::size_t>(i)] = ValeurParametre::texte(ferme[i]);
    EXPECT_TRUE(ecrireParametres(chemins::ExplAdmin, v).ok);
    ecrireFerme();
  }

  static void ecrireFerme() {
    test::ajouterLot(kNomLot, kParcelle, kBatiment, kDate, kRemarque);
    test::ajouterCarte(compteurs::ExplParcelles, kParcelle);
    test::ajouterCarte(compteurs::ExplBat, kBatiment);
    int n = 0;
    ASSERT_TRUE(prochainNumero(compteurs::RotCultures, n));
    EnrRotCulture c = EnrRotCulture::disposition().vierge();
    c.NumEnr = static_cast<std::int16_t>(n);
    c.NumParcelle = 1;
    c.Ilot = 1;
    c.Parcelle = kParcelle;
    c.Superficie = "12.75";
    c.Culture = "Luzerne et dactyle";
    c.Du = kDate;
    c.Au = "__/__/____";
    c.Observation = kRemarque;
    ASSERT_TRUE(FichierEnregistrements<EnrRotCulture>(std::string(compteurs::RotCultures.fichier)).ecrire(n, c));
    ASSERT_TRUE(ecrireCompteur(compteurs::RotCultures, n));

    for (const std::string& numero : {kNumero, std::string("FR_999_999_99998")}) {
      test::Animal a = test::brebisVierge(numero);
      a.identite.Bande = 9999;
      a.identite.Ordre = kNom;
      a.identite.Race = kRace;
      a.identite.TypeEntree = "N  Entrée Naissance";
      a.identite.Origine = "EARL des Causses";
      a.identite.Intervenant = kIntervenant;
      a.identite.Lot = kLot;
      a.identite.Localisation1 = kParcelle;
      a.identite.Localisation2 = kBatiment;
      a.identite.LotDu = kDate;
      a.identite.Observation = kRemarque;
      a.identite.DateNaissance = kDate;
      a.identite.DateEntree = kDate;
      a.identite.PoidsNaissance = "12.5";
      const int animal = test::ajouterAnimal(a);
      EnrEtat e = EnrEtat::disposition().vierge();
      e.NumNational = numero;
      e.Ordre = kNom;
      e.Lactation = 1;
      e.NumLactation = 12;
      e.DateAgnelage = kDate;
      e.Sanitaire = "Mammite";
      e.DebutSanitaire = kDate;
      e.FinSanitaire = kDateVoir;
      test::ecrireEtat(animal, e);

      for (int type = 1; type <= 9; ++type) {
        EnrRepro r = test::evenementRepro(animal, numero, type, kDate, kDateVoir, kDateTerme);
        r.Lot = kLot;
        r.Evenement = "Echographie";
        r.NumNationalPere = kNumeroPere;
        r.RacePere = kRace;
        r.Intervenant = kIntervenant;
        r.Observation = kRemarque;
        r.NumMedic = 32767;
        r.NumOrdo = 32767;
        test::ajouterEvenementRepro(r);
      }

      EnrLait l = test::controleVierge(numero, 12, 10, kDate, "1234.5");
      l.NumTravail = 32767;
      l.Nom = kNom;
      l.Lot = kLot;
      l.Controleur = kIntervenant;
      l.Observation = kRemarque;
      test::ajouterControle(l);

      EnrViande v = test::peseeVierge(numero, kDate, "123.5", "12.5");
      v.Bande = 9999;
      v.Ordre = kNom;
      v.Categorie = "Agneaux < 60 jours";
      v.Lot = kLot;
      v.Aptitude = "Excellente";
      v.AgeMoyen = 179;
      v.Observation = kRemarque;
      test::ajouterPesee(v);

      EnrMedic m = test::interventionVierge(animal, numero, kDate, "Prophylaxies, Vaccinations");
      m.Nom = kNom;
      m.Lot = kLot;
      m.Intervenant = kIntervenant;
      m.NumOrdonnance = "ORD99999";
      m.Analyses = "Oui";
      m.Observation = kRemarque;
      m.FinTraitement = kDateVoir;
      test::ajouterIntervention(m);
    }
    test::ajouterLigneOrdonnance(test::ligneOrdonnanceVierge("ORD99999", "Oxytétracycline longue action"));
    test::ajouterEntreeAgenda("28/12/2009", "Intervention sanitaire", "Prophylaxies, Vaccinations", kNumero, kLot,
                              kRemarque);
  }

  // A register printed by a click on its print item, read back.
  static test::ImpressionLue imprimer(QWidget* fenetre, const char* item) {
    return test::imprimerEnTextes([&] { ASSERT_TRUE(test::cliquer(fenetre, item)); });
  }
};

struct Registre {
  const char* nom;
  // Opens the register's window and prints it.
  std::function<test::ImpressionLue()> imprimer;
  // Texts the print holds whole.
  std::vector<std::string> entiers;
  // Printed as a grid between rules (the career dossiers are lines of text in a type of their own,
  // from the page's left edge, without rules).
  bool grille = true;
};

TEST_F(RegistresImprimes, EveryRegisterPrintsItsLongestValuesWholeInsideThePageRules) {
  const auto fenetre = [](const char* nom) {
    QWidget* f = ui::afficher(nom);
    test::traiterEvenements();
    EXPECT_TRUE(f) << nom;
    return f;
  };
  const auto registreDesLots = [&](const char* item) {
    QWidget* lots = fenetre("Mouvements");
    for (auto [nom, texte] : {std::pair{"MaskEdBoxDate_0", "01/03/2008"}, std::pair{"MaskEdBoxDate_1", "15/02/2009"}})
      test::controle<ui::BoiteMasquee>(lots, nom)->setTexteOuVider(texte);
    QAction* a = test::action(lots, item);
    EXPECT_TRUE(a) << item;
    if (a) a->trigger();
    test::traiterEvenements();
  };
  const std::vector<Registre> registres = {
      {"Identification", [&] { return imprimer(fenetre("Identification"), "MenuImpression"); }, {kNumero, kDate}},
      {"Repro", [&] { return imprimer(fenetre("Repro"), "MenuImpression"); }, {kNumero, kDate, kDateVoir, kDateTerme}},
      {"Sanitaire", [&] { return imprimer(fenetre("Sanitaire"), "MenuImpression"); }, {kNumero, kDate, kDateVoir}},
      {"Sanitaire_Carnet",
       [&] {
         test::cliquer(fenetre("Sanitaire"), "MenuCarnetSanitaire");
         test::traiterEvenements();
         return imprimer(ui::fenetre("Sanitaire_Carnet"), "MenuImpr");
       },
       {kNumero, kDate}},
      {"Lait", [&] { return imprimer(fenetre("Lait"), "MenuImpression"); }, {kNumero, kDate}},
      {"Lait_ListeTroupeau",
       [&] {
         test::cliquer(fenetre("Lait"), "Command0_0");
         test::traiterEvenements();
         return imprimer(ui::fenetre("Lait_ListeTroupeau"), "MenuImpression");
       },
       {kNumero, kDate}},
      {"Viande", [&] { return imprimer(fenetre("Viande"), "MenuImpression"); }, {kNumero, kDate, "179 jours"}},
      {"Mvts_Categ",
       [&] {
         registreDesLots("MenuRegistreCateg");
         return imprimer(ui::fenetre("Mvts_Categ"), "MenuImpr");
       },
       {kNomLot}},
      {"Mvts_Lots_Histo",
       [&] {
         registreDesLots("MenuRegistreLots");
         return imprimer(ui::fenetre("Mvts_Lots_Histo"), "MenuImpr");
       },
       {kNomLot, kDate}},
      {"Mvts_Parc_Histo",
       [&] {
         registreDesLots("MenuRegistreParcelles");
         return imprimer(ui::fenetre("Mvts_Parc_Histo"), "MenuImpr");
       },
       {kParcelle, kDate}},
      {"Mvts_Bat_Histo",
       [&] {
         registreDesLots("MenuRegistreBatiments");
         return imprimer(ui::fenetre("Mvts_Bat_Histo"), "MenuImpr");
       },
       {kBatiment, kDate}},
      {"Agenda_Impression",
       [&] { return test::imprimerEnTextes([&] { test::cliquer(fenetre("Agenda_Impression"), "Command1"); }); },
       {kNumero, "28/12/2009"}},
      {"Carrières",
       [&] {
         partage::NumAnimalCourant = 1;
         return imprimer(fenetre("Carrières"), "MenuImprIndiv");
       },
       {kNumero, kDate},
       false},
  };

  QFont normal(ui::kPoliceImpression), gras(ui::kPoliceImpression);
  normal.setPixelSize(160);
  gras.setPixelSize(160);
  gras.setBold(true);
  const QFontMetricsF mesure(normal), mesureGras(gras);
  const auto visible = [](QString t) {
    while (t.endsWith(' ')) t.chop(1);
    return t;
  };

  for (const Registre& r : registres) {
    SCOPED_TRACE(r.nom);
    const test::ImpressionLue lue = r.imprimer();
    ASSERT_EQ(lue.textes.empty(), !r.grille);
    ASSERT_FALSE(lue.mots.empty());
    ASSERT_GT(lue.largeurPage, 0);
    const double gauche = r.grille ? ui::kMarge : 0, droite = lue.largeurPage - gauche;
    const QString texte = lue.texte.simplified();

    // Whole, as the PDF holds them.
    for (const std::string& e : r.entiers) EXPECT_TRUE(texte.contains(QString::fromStdString(e))) << e;

    // Every word of the page between the left rule and the right one (the page's edges for the
    // dossiers), none of a grid narrowed by more than a fifth (a word of the titles, in bold, is
    // wider still than in regular type).
    for (const test::MotImprime& m : lue.mots) {
      EXPECT_GE(m.boite.left(), gauche - 1) << m.texte.toStdString() << " page " << m.page;
      EXPECT_LE(m.boite.right(), droite + 1) << m.texte.toStdString() << " page " << m.page;
      if (r.grille) {
        EXPECT_GE(m.boite.width(), 0.8 * mesure.horizontalAdvance(m.texte) - 20) << m.texte.toStdString();
      }
    }
    // Every column between the rules; every title and cell inside its column, at four fifths of
    // its width at least.
    for (const ui::TexteImprime& t : lue.textes) {
      const std::string quoi =
          t.texte.toStdString() + " (row " + std::to_string(t.ligne) + ", column " + std::to_string(t.colonne) + ")";
      EXPECT_GE(t.place.left(), gauche - 0.5) << quoi;
      EXPECT_LE(t.place.right(), droite + 0.5) << quoi;
      const double naturelle = (t.ligne == 0 ? mesureGras : mesure).horizontalAdvance(visible(t.texte));
      EXPECT_GE(t.dessin.width(), 0.8 * naturelle - 0.5) << quoi;
    }
    ui::dechargerTout();
    test::traiterEvenements();
  }
}

// A remark is printed cut to its column's characters as the register has it: the 48 first
// characters of the reproduction register's remark, and no more.
TEST_F(RegistresImprimes, ARemarkCutOnPurposeStaysCut) {
  QWidget* repro = ui::afficher("Repro");
  test::traiterEvenements();
  ASSERT_TRUE(repro);
  const QString texte = imprimer(repro, "MenuImpression").texte.simplified();
  const QString remarque = QString::fromStdString(kRemarque);
  EXPECT_TRUE(texte.contains(remarque.left(48).simplified())) << texte.toStdString();
  EXPECT_FALSE(texte.contains(remarque.left(49))) << texte.toStdString();
}

}  // namespace
}  // namespace korvel
