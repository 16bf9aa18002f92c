// The lists of the flock show every cell whole: a column is as wide as its widest text in pixels,
// not as its text of the most characters.
#include <string>

#include "Compteur.h"
#include "Dates.h"
#include "Essai.h"
#include "Ferme.h"
#include "AnnuaireFenetres.h"
#include "Grille.h"
#include "Lisibilite.h"
#include "Modules.h"
#include "Partage.h"

namespace korvel {
namespace {

class CellulesDesListes : public test::EssaiFenetres {
 protected:
  CellulesDesListes() {
    app::enregistrerModules();
    fixerAujourdhui(DateCivile{2009, 2, 15});
    partage::DateDuJour = "15/02/2009";
  }
  ~CellulesDesListes() override { fixerAujourdhui(std::nullopt); }

  // A ewe in lactation, under a treatment, whose texts are `longueur` times `lettre`.
  // `categorie`: her category is that text too (a list of breeding ewes lists only "Brebis lait").
  static void ajouterBrebis(const char* numero, char lettre, int longueur, bool categorie) {
    const std::string t(static_cast<std::size_t>(longueur), lettre);
    test::Animal a = test::brebisVierge(numero);
    if (categorie) a.identite.Categorie = t;
    for (std::string* champ : {&a.identite.Ordre, &a.identite.Race, &a.identite.TypeEntree, &a.identite.Origine,
                               &a.identite.Localisation1, &a.identite.Localisation2})
      *champ = t;
    a.identite.Lot = "0001 " + t;
    a.identite.Observation = t + t;
    a.identite.DateNaissance = "01/01/2006";
    const int n = test::ajouterAnimal(a);
    EnrEtat e = EnrEtat::disposition().vierge();
    e.NumNational = numero;
    e.Ordre = a.identite.Ordre;
    e.Lactation = 1;
    e.NumLactation = 2;
    e.DateAgnelage = "10/01/2009";
    e.Sanitaire = t;
    e.DebutSanitaire = "10/02/2009";
    e.FinSanitaire = "20/02/2009";
    test::ecrireEtat(n, e);
  }
};

TEST_F(CellulesDesListes, AWideTextOfFewerCharactersThanTheLongestIsNotCut) {
  // The first ewe's texts are the longest and narrow, the second's wider with fewer characters.
  for (const bool categorie : {true, false}) {
    ajouterBrebis(categorie ? "FR1234567890" : "FR1234567892", 'i', 34, categorie);
    ajouterBrebis(categorie ? "FR1234567891" : "FR1234567893", 'W', 20, categorie);
  }
  for (const char* nom :
       {"Lait_ListeTroupeau", "Sanitaire_ListeTroupeau", "Viande_ListeTroupeau", "Mouvements_Troupeau"})
    test::verifierCellulesEntieres(QString::fromLatin1(nom), [](const QString& t) { return t.startsWith(QStringLiteral("WWWWW")); });
}


// Every grid of every registered window, on a farm whose every kind of record holds texts of two
// shapes: long and narrow ('i'), shorter and wide ('W'). A window that declines to open with nothing
// chosen is passed over; a grid shows its cells whole whatever it lists.
TEST_F(CellulesDesListes, EveryGridOfEveryRegisteredWindowShowsItsCellsWhole) {
  int animaux[2] = {0, 0};
  const char* numeros[2] = {"FR1234567890", "FR1234567891"};
  for (int i = 0; i < 2; ++i) {
    const char lettre = i == 0 ? 'i' : 'W';
    const int longueur = i == 0 ? 34 : 20;
    const std::string t(static_cast<std::size_t>(longueur), lettre);
    ajouterBrebis(numeros[i], lettre, longueur, true);
    animaux[i] = i + 1;

    EnrRepro e = test::evenementRepro(animaux[i], numeros[i], 9, "01/01/2009", "01/03/2009");
    e.Evenement = t;
    e.Observation = t + t;
    e.Lot = "0001 " + t;
    test::ajouterEvenementRepro(e);

    EnrLait c = test::controleVierge(numeros[i], 2, 1, "01/02/2009", "12.5");
    c.Nom = t;
    c.Lot = "0001 " + t;
    c.Controleur = t;
    test::ajouterControle(c);

    EnrViande v = test::peseeVierge(numeros[i], "01/02/2009", "12.5");
    v.Ordre = t;
    v.Categorie = t;
    v.Lot = "0001 " + t;
    v.Aptitude = t;
    v.Observation = t + t;
    test::ajouterPesee(v);

    EnrMedic m = test::interventionVierge(animaux[i], numeros[i], "01/02/2009", t);
    m.Nom = t;
    m.Lot = "0001 " + t;
    m.Intervenant = t;
    m.Analyses = t;
    m.Observation = t + t;
    test::ajouterIntervention(m);

    test::ajouterLot(t, t, t, "01/01/2009", t + t);
    for (const Compteur& c : {compteurs::TiersFournAnim, compteurs::TiersCliAnim, compteurs::TiersSanit,
                              compteurs::TiersFournAlim, compteurs::TiersFournDiv, compteurs::TiersAdmin,
                              compteurs::TiersDiv, compteurs::ExplBat, compteurs::ExplParcelles})
      test::ajouterCarte(c, t);
  }

  QStringList defauts;
  int grillesLarges = 0;  // grids that show a wide text
  for (const QString& nom : ui::fenetresEnregistrees()) {
    QWidget* f = ui::afficher(nom);
    if (!f) continue;
    test::traiterEvenements();
    if (f->isVisible())
      for (const ui::Grille* g : f->findChildren<ui::Grille*>())
        if (g->isVisible()) {
          for (const QString& c : test::cellulesCoupees(*g)) defauts << nom + " | " + g->objectName() + " | " + c;
          bool large = false;
          for (int l = 1; l < g->lignes() && !large; ++l)
            for (int c = 0; c < g->colonnes() && !large; ++c) large = g->texte(l, c).contains(QStringLiteral("WWWWW"));
          if (large) ++grillesLarges;
        }
    ui::dechargerTout();
    test::traiterEvenements();
  }
  EXPECT_TRUE(defauts.isEmpty()) << defauts.join("\n").toStdString();
  // The registers of the six modules, the flock lists, the printed registers and the card lists.
  EXPECT_GE(grillesLarges, 20);
}

}  // namespace
}  // namespace korvel
