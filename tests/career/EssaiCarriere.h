/*
 * Builds career test data through the store: each builder starts from the blank record of its
 * layout and fills a few fields, and the record is then written at the next number of a count
 * file. fermeExemple puts these together, and lignesExemple gives the rows its animal must show,
 * so a change to one calls for the same change to the other. The numbers depend on what is already
 * stored: fermeExemple returns 12 only on a farm that has no animal yet. The ages in the rows also
 * hold only while the date of the day is 15/05/2004.
 */
#pragma once
// Small farms for the career record tests: records appended with the store at the next number of
// their count file, and the farm of the worked example (animal 12 with its lambing, its
// vaccination and its two weighings).
#include <gtest/gtest.h>

#include <string>

#include "AjoutEnregistrement.h"
#include "Compteur.h"
#include "EnrMedic.h"
#include "EnrRepro.h"
#include "EnrViande.h"
#include "Ferme.h"
#include "FichierEnregistrements.h"

namespace korvel::test::carriere {

// `r` appended at the next number of the file `c` counts; returns its number.
template <class T>
int ajouter(const Compteur& c, const T& r) {
  int n = 0;
  // EXPECT and not ASSERT, which cannot leave a function that returns a value: a failed append
  // marks the test as failed and n is returned all the same. The lambda ignores the number it is
  // offered, so the record is written as the caller filled it.
  EXPECT_TRUE(ajouterEnregistrement<T>(c, [&](int) { return r; }, n));
  return n;
}

inline std::string blancs(std::size_t n) { return std::string(n, ' '); }

inline EnrRepro evenement(int animal, const std::string& numNational, int type, const std::string& nom,
                          const std::string& date) {
  EnrRepro e = EnrRepro::disposition().vierge();
  // The field is 16 bits wide: a number above 32767 would not be kept.
  e.NumAnimal = static_cast<std::int16_t>(animal);
  e.NumNational = numNational;
  e.TypeEvenement = static_cast<std::int16_t>(type);
  e.Evenement = nom;
  e.DateEvenement = date;
  return e;
}

inline EnrMedic intervention(int animal, const std::string& numNational, const std::string& objet, const std::string& date) {
  EnrMedic m = EnrMedic::disposition().vierge();
  m.NumAnimal = static_cast<std::int16_t>(animal);
  m.NumNational = numNational;
  m.Objet = objet;
  m.DateInter = date;
  return m;
}

inline EnrViande pesee(const std::string& numNational, const std::string& date, const std::string& poids) {
  EnrViande v = EnrViande::disposition().vierge();
  v.NumNational = numNational;
  v.DatePesee = date;
  v.PoidsIndividuel = poids;
  return v;
}

inline const std::string kBrebisExemple = "FR_012_345_67890";

// The farm of the worked example; today is 15/05/2004. Animals 1 to 11 are plain present animals
// "FR_000_000_000nn"; returns 12.
inline int fermeExemple() {
  for (int i = 1; i <= 11; ++i) {
    char numero[32];
    // Two digits keep each number at 16 characters: 4 gives FR_000_000_00004.
    std::snprintf(numero, sizeof numero, "FR_000_000_000%02d", i);
    ajouterAnimal(animalVierge(numero));
  }
  Animal a = animalVierge(kBrebisExemple);
  a.identite.Bande = 3;
  a.identite.Ordre = "A12";
  a.identite.Sexe = "F";
  a.identite.Race = "Lacaune";
  a.identite.Categorie = "Brebis";
  a.identite.Destination = 0;
  a.identite.DateEntree = "10/01/2001";
  a.identite.DateNaissance = "10/01/2001";
  a.identite.Origine = "Naissance";
  a.identite.PoidsNaissance = "4.5";
  a.identite.Sevre = 1;
  a.identite.Lot = "0001 BERGERIE";
  a.identite.Localisation1 = "Parcelle Nord";
  // Ascendant 0 comes out on the "Mère" row and ascendant 1 on the "Père" row.
  a.genea.Ascendant[0].NumNational = "FR_011_222_33344";
  a.genea.Ascendant[0].Nom = "Bergère";
  a.genea.Ascendant[0].Race = "Lacaune";
  a.genea.Ascendant[1].NumNational = "FR_009_876_54321";
  a.genea.Ascendant[1].Nom = "Hercule";
  a.genea.Ascendant[1].Race = "Lacaune";
  const int n = ajouterAnimal(a);

  EnrRepro agnelage = evenement(n, kBrebisExemple, 9, "Agnelage", "01/03/2004");
  agnelage.RangAgnelage = 3;
  agnelage.NbAgneaux = 2;
  // Stored with a trailing blank that the expected row does not have.
  agnelage.IdentitesAgneaux = "101 102 ";
  agnelage.Observation = "Agnelage facile";
  ajouter(compteurs::Repro, agnelage);

  EnrMedic vaccin = intervention(n, kBrebisExemple, "Vaccination", "20/09/2003");
  vaccin.Intervenant = "Cabinet vétérinaire";
  ajouter(compteurs::Medic, vaccin);

  // Weighing 1 has no date or weight and gives no row. It makes the weighing with the aptitude
  // record 2, the number by which a test reads it back.
  ajouter(compteurs::Viande, pesee(kBrebisExemple, "", ""));
  EnrViande v = pesee(kBrebisExemple, "20/03/2001", "28");
  v.Aptitude = "Bonne conformation";
  v.Niveau = 4;
  v.EcartPoids = "+2";
  v.Gmq = "245";
  ajouter(compteurs::Viande, v);
  return n;
}

// The rows of the worked example's dossier.
inline std::vector<std::string> lignesExemple() {
  // Worked ages: 10/01/2001 to 15/05/2004 is 40 months; 10/01/2001 to the weighing of 20/03/2001
  // is 21 + 28 + 20 = 69 days. Names are padded to 44 characters before the next part, as
  // "Agnelage" (8) with 36 blanks and "Vaccination" (11) with 33.
  return {"  IDENTITE",
          "  FR_012_345_67890    03    A12    Femelle    Lacaune    Brebis    ",
          "    Repro    ",
          "  Mère : FR_011_222_33344" + blancs(8) + "Bergère" + blancs(37) + "Lacaune" + blancs(33),
          "  Père : FR_009_876_54321" + blancs(8) + "Hercule" + blancs(37) + "Lacaune" + blancs(33),
          "  Origine :     le 10/01/2001    Naissance",
          "  Naissance le 10/01/2001    (Poids : 4.5 Kg)    Age : 40 mois",
          "  ",
          "  LOCALISATION",
          "  0001 BERGERIE    Parcelle Nord    ",
          "  ",
          "  REPRODUCTION",
          "  Agnelage" + blancs(36) + "le 01/03/2004  (Rang : 3)    ",
          "      Nb agneaux : 2   Identités : 101 102",
          "  Agnelage facile",
          "  ",
          "  SANITAIRE",
          "  Vaccination" + blancs(33) + "le 20/09/2003",
          "  Intervenant : Cabinet vétérinaire",
          "  ",
          "  PRODUCTION VIANDE",
          "  Aptitudes : Bonne conformation" + blancs(26) + "4",
          "  Pesée le 20/03/2001    Age : 69 jours      28 kg    (Ecart/Type :    2 kg)    GMQ :  245"};
}

}  // namespace korvel::test::carriere
