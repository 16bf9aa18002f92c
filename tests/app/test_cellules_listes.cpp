// The lists of the flock show every cell whole: a column is as wide as its widest text in pixels,
// not as its text of the most characters.
#include <string>

#include "Dates.h"
#include "Essai.h"
#include "Ferme.h"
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

}  // namespace
}  // namespace korvel
