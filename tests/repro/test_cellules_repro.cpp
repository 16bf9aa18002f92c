// The pick lists of the reproduction module show every cell whole: a column is as wide as its
// widest text in pixels, not as its text of the most characters (the ewe list, the lambs to wean,
// the rams).
#include <string>
#include <utility>

#include "Compteur.h"
#include "EnrReproducteur.h"
#include "Essai.h"
#include "Ferme.h"
#include "FichierEnregistrements.h"
#include "Grille.h"
#include "Lisibilite.h"
#include "ModuleRepro.h"
#include "AnnuaireFenetres.h"

namespace korvel {
namespace {

class CellulesRepro : public test::EssaiFenetres {
 protected:
  CellulesRepro() { repro::enregistrerFenetres(); }

  // A ewe of the list whose texts are `t`, her lambing (its name and remark `t` too), a lamb of
  // hers in the lot "0002 `t`", and a ram whose breed, origin and remark are `t`.
  static void ajouter(const std::string& numero, const std::string& t) {
    auto b = test::brebisVierge(numero);
    b.identite.Categorie = "Brebis " + t;
    b.identite.Ordre = t;
    b.identite.Race = t;
    b.identite.Lot = "0001 " + t;
    b.identite.DateNaissance = "01/01/2020";
    const int n = test::ajouterAnimal(b);
    EnrRepro e = test::evenementRepro(n, numero, 9, "01/01/2024", "01/03/2024");
    e.Evenement = t;
    e.Observation = t + t;
    test::ajouterEvenementRepro(e);

    auto a = test::animalVierge(numero + "9");
    a.identite.Lot = "0002 " + t;
    a.identite.DateNaissance = "01/01/2024";
    a.genea.Ascendant[0].NumNational = numero;
    test::ajouterAnimal(a);

    int m = 0;
    ASSERT_TRUE(prochainNumero(compteurs::ReproMales, m));
    EnrReproducteur r = EnrReproducteur::disposition().vierge();
    r.Numero = static_cast<std::int16_t>(m);
    r.NumNational = "FR9" + numero.substr(3);
    r.Race = t;
    r.Origine = t;
    r.Observation = t + t;
    ASSERT_TRUE(FichierEnregistrements<EnrReproducteur>(std::string(compteurs::ReproMales.fichier)).ecrire(m, r));
    ASSERT_TRUE(ecrireCompteur(compteurs::ReproMales, m));
  }
};

TEST_F(CellulesRepro, AWideTextOfFewerCharactersThanTheLongestIsNotCut) {
  // The first ewe's texts are the longest and narrow, the second's wider with fewer characters.
  ajouter("FR1234567890", std::string(30, 'i'));
  ajouter("FR1234567891", std::string(20, 'W'));
  for (const char* nom : {"Repro_ListeTroupeau", "Repro_Sevrage", "Repro_ListeTaureaux"})
    test::verifierCellulesEntieres(QString::fromUtf8(nom), [](const QString& t) { return t.contains(QStringLiteral("WWWWW")); });
}

}  // namespace
}  // namespace korvel
