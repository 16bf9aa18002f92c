// The lines of a career dossier, built from records in memory: each line's condition as a table of
// cases, and the reading of the files (one animal, every animal).
#include <gtest/gtest.h>

#include "AnalyseTexte.h"
#include "Compteur.h"
#include "DossierCarriere.h"
#include "DossierTemporaire.h"
#include "EcritureDossier.h"
#include "EssaiCarriere.h"
#include "Ferme.h"
#include "Chemins.h"
#include "Initialisation.h"
#include "Texte.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>

namespace korvel {
namespace {

using namespace carriere;
using test::carriere::ajouter;
using test::carriere::blancs;

// A present animal with only its national number.
FicheAnimal ficheDe(const std::string& numero) {
  FicheAnimal f;
  lireIdentite(f, EnrIdentite::disposition().vierge());
  lireGenea(f, EnrGenea::disposition().vierge());
  lireSortie(f, EnrSortie::disposition().vierge());
  f.numNational = numero;
  f.sevre = 1;
  return f;
}

std::vector<std::string> textes(const Dossier& d) {
  std::vector<std::string> t;
  for (const auto& l : d) t.push_back(l.texte);
  return t;
}

Dossier dossierDe(const FicheAnimal& f, const std::string& aujourdhui = "15/05/2004") {
  return construireDossier(f, {}, {}, {}, aujourdhui);
}

// --- Small formats --------------------------------------------------------------------------------

TEST(FormatsCarriere, LeadingNumberInFourPlaces) {
  const std::vector<std::pair<std::string, std::string>> cas = {
      {"28", "  28"},   {"+2", "   2"},     {"", "   0"},       {"12345", "12345"}, {"245", " 245"},
      {"028", "  28"},  {"28.50", "28.5"},  {"2.5kg", " 2.5"},   {" 7 ", "   7"},   {"-3", "  -3"},
      {"-0", "   0"},   {"abc", "   0"},    {".5", " 0.5"},      {"3,5", "   3"},   {"12/03/2004", "  12"}};
  for (const auto& [texte, attendu] : cas) EXPECT_EQ(quatrePlaces(texteNombreEnTete(texte)), attendu) << texte;
}

TEST(FormatsCarriere, BandWithAtLeastTwoDigits) {
  EXPECT_EQ(deuxChiffresAuMoins(3), "03");
  EXPECT_EQ(deuxChiffresAuMoins(0), "00");
  EXPECT_EQ(deuxChiffresAuMoins(123), "123");
  EXPECT_EQ(deuxChiffresAuMoins(-3), "-03");
}

// --- IDENTITE -------------------------------------------------------------------------------------

TEST(IdentiteCarriere, SexWordBandAndInscriptionMarkOfLineI2) {
  struct Cas {
    std::string sexe;
    int bande, inscription;
    std::string attendu;
  };
  const std::vector<Cas> cas = {
      {"F", 3, 0, "  FR1    03    A1    Femelle    Lacaune    Brebis    "},
      {"FF", 0, 0, "  FR1    00    A1    Femelle    Lacaune    Brebis    "},
      {"MA", 123, 0, "  FR1    123    A1    Mâle    Lacaune    Brebis    "},
      {"X", 3, 0, "  FR1    03    A1        Lacaune    Brebis    "},
      {"", 3, 0, "  FR1    03    A1        Lacaune    Brebis    "},
      {" F", 3, 0, "  FR1    03    A1        Lacaune    Brebis    "},
      {"M", 3, 1, "  FR1    03    A1    Mâle    Lacaune    Brebis    (Inscription)"},
      {"M", 3, 2, "  FR1    03    A1    Mâle    Lacaune    Brebis    "},
  };
  for (const auto& c : cas) {
    FicheAnimal f = ficheDe("  FR1  ");
    f.sexe = c.sexe;
    f.bande = static_cast<std::int16_t>(c.bande);
    f.inscription = static_cast<std::int16_t>(c.inscription);
    f.ordre = " A1";
    f.race = "Lacaune";
    f.categorie = "Brebis";
    EXPECT_EQ(dossierDe(f)[1].texte, c.attendu) << c.sexe << " " << c.bande;
  }
}

TEST(IdentiteCarriere, DestinationLine) {
  FicheAnimal f = ficheDe("FR1");
  EXPECT_EQ(dossierDe(f)[2].texte, "    Repro    ");
  f.destination = 1;
  EXPECT_EQ(dossierDe(f)[2].texte, "    Engraissement    ");
}

TEST(IdentiteCarriere, PiecesOfTheBirthLine) {
  struct Cas {
    std::string poids, intervenant;
    int sevre;
    std::string suite;  // after "Naissance le " and the empty date
  };
  const std::vector<Cas> cas = {
      {"", "", 1, ""},
      {"", "", 0, "    A sevrer"},
      {" 4.5 ", "", 1, "    (Poids : 4.5 Kg)"},
      {"", " Dr Martin", 1, "    Dr Martin"},
      {"4.5", "Dr Martin", 0, "    (Poids : 4.5 Kg)    Dr Martin    A sevrer"},
  };
  for (const auto& c : cas) {
    FicheAnimal f = ficheDe("FR1");
    f.poidsNaissance = c.poids;
    f.intervenant = c.intervenant;
    f.sevre = static_cast<std::int16_t>(c.sevre);
    EXPECT_EQ(dossierDe(f)[6].texte, "  Naissance le " + blancs(10) + c.suite) << c.poids << c.intervenant << c.sevre;
  }
  // Ages: 179 days give 179 jours, 180 days give 5 mois, 366 days give 12 mois; a birth after
  // today still gives a positive age; a date that is not complete gives no age piece.
  const std::vector<std::pair<std::string, std::string>> ages = {
      {"18/11/2003", "    Age : 179 jours"}, {"17/11/2003", "    Age : 5 mois"}, {"15/05/2003", "    Age : 12 mois"},
      {"25/05/2004", "    Age : 10 jours"},  {"", ""},                            {"15/05/2004", "    Age : 0 jours"},
      {"12/0", ""},                          {"1_/03/2004", ""},                  {"12/ab/2004", ""},
      {"00/00/0000", ""}};
  for (const auto& [naissance, age] : ages) {
    FicheAnimal f = ficheDe("FR1");
    f.dateNaissance = naissance;
    EXPECT_EQ(dossierDe(f)[6].texte, "  Naissance le " + completerA(naissance, 10) + age) << naissance;
  }
  FicheAnimal f = ficheDe("FR1");
  f.dateNaissance = "10/01/2001";
  f.poidsNaissance = "4.5";
  f.intervenant = "Dr Martin";
  f.sevre = 0;
  EXPECT_EQ(dossierDe(f)[6].texte, "  Naissance le 10/01/2001    (Poids : 4.5 Kg)    Dr Martin    Age : 40 mois    A sevrer");
}

TEST(IdentiteCarriere, ParentsAtFullWidthAndOrigin) {
  FicheAnimal f = ficheDe("FR1");
  f.parents[1] = {"FR9", "", "Texel"};
  f.dateEntree = "01/02/2003";
  f.origine = "EARL des Causses";
  const Dossier d = dossierDe(f);
  EXPECT_EQ(d[3].texte, "  Mère : " + blancs(20 + 4 + 40 + 4 + 40));
  EXPECT_EQ(d[4].texte, "  Père : FR9" + blancs(17 + 4 + 40 + 4) + "Texel" + blancs(35));
  EXPECT_EQ(d[5].texte, "  Origine :     le 01/02/2003    EARL des Causses");
}

TEST(IdentiteCarriere, ExitLineOnlyWithAnExitCategory) {
  FicheAnimal f = ficheDe("FR1");
  f.dateSortie = "02/02/2004";
  EXPECT_EQ(dossierDe(f)[7].texte, "  ");  // no category: the blank row follows the birth line
  f.categorieSortie = "B  Sortie Boucherie";
  f.destinationSortie = "Abattoir de Rodez";
  const Dossier d = dossierDe(f);
  EXPECT_EQ(d[7].texte, "  B  Sortie Boucherie    le 02/02/2004    Abattoir de Rodez");
  EXPECT_EQ(d[8].texte, "  ");
}

// --- LOCALISATION, and an animal with no record of the three files ------------------------------

TEST(LocalisationCarriere, LineOnlyWhenALotOrALocationIsFilledIn) {
  FicheAnimal f = ficheDe("FR1");
  EXPECT_EQ(textes(dossierDe(f)),
            (std::vector<std::string>{"  IDENTITE", "  FR1    00" + blancs(20), "    Repro    ",
                                      "  Mère : " + blancs(108), "  Père : " + blancs(108), "  Origine :     le     ",
                                      "  Naissance le " + blancs(10), "  ", "  LOCALISATION", "  ", "  REPRODUCTION", "  ",
                                      "  SANITAIRE"}));
  f.localisation2 = "Bergerie 2";
  EXPECT_EQ(dossierDe(f)[9].texte, "          Bergerie 2");
}

TEST(LocalisationCarriere, TitleColours) {
  const Dossier d = dossierDe(ficheDe("FR1"));
  EXPECT_EQ(d[0].fond, 0u);
  EXPECT_EQ(d[8].fond, 0x00A0A0u);
  EXPECT_EQ(d[10].fond, 0xFF00FFu);
  EXPECT_EQ(d[12].fond, 0xA0A0A0u);
  for (int r : {1, 2, 7, 9, 11}) EXPECT_EQ(d[static_cast<std::size_t>(r)].fond, 0u) << r;
}

// --- REPRODUCTION ---------------------------------------------------------------------------------

TEST(ReproductionCarriere, RankPieceOnLambingsAndRamPiecesOnServices) {
  for (int type = 1; type <= 10; ++type) {
    EnrRepro r = test::carriere::evenement(1, "FR1", type, "Evénement", "01/03/2004");
    r.RangAgnelage = 2;
    r.NumNationalPere = " FR77 ";
    r.Reserve1 = "Hercule";
    r.RacePere = "Texel";
    std::vector<std::string> l;
    lignesEvenement(r, true, l);
    ASSERT_EQ(l.size(), 1u);
    std::string attendu = "Evénement" + blancs(31) + "    le 01/03/2004";
    if (type == 9) attendu += "  (Rang : 2)    ";
    if (type >= 2 && type <= 4) attendu += "    Père : FR77    Hercule    Texel";
    EXPECT_EQ(l[0], attendu) << type;
  }
}

TEST(ReproductionCarriere, LambsLineFollowUpLineAndRemark) {
  struct Cas {
    int nbAgneaux;
    bool avecAgneaux;
    std::string intervenant;
    int numMedic, numOrdo;
    std::string observation;
    std::vector<std::string> suite;  // the lines after line a
  };
  const std::vector<Cas> cas = {
      {0, true, "", 0, 0, "", {}},
      {2, true, "", 0, 0, "", {"    Nb agneaux : 2   Identités : 101 102"}},
      {2, false, "", 0, 0, "", {}},
      {-1, true, "", 0, 0, "", {}},
      {0, true, "Dr Martin", 0, 0, "", {"Dr Martin" + blancs(31)}},
      {0, true, "", 3, 0, "", {"    Intervention"}},
      {0, true, "", 0, 7, "", {"    Ordonnance : 7"}},
      {0, true, "Dr Martin", 3, 7, " Facile ", {"Dr Martin" + blancs(31) + "    Intervention    Ordonnance : 7", "Facile"}},
      {0, true, "", -2, -1, "", {}},
  };
  for (const auto& c : cas) {
    EnrRepro r = test::carriere::evenement(1, "FR1", 9, "Agnelage", "01/03/2004");
    r.NbAgneaux = static_cast<std::int16_t>(c.nbAgneaux);
    r.IdentitesAgneaux = "101 102 ";
    r.Intervenant = c.intervenant;
    r.NumMedic = static_cast<std::int16_t>(c.numMedic);
    r.NumOrdo = static_cast<std::int16_t>(c.numOrdo);
    r.Observation = c.observation;
    std::vector<std::string> l;
    lignesEvenement(r, c.avecAgneaux, l);
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(std::vector<std::string>(l.begin() + 1, l.end()), c.suite)
        << c.nbAgneaux << " " << c.intervenant << " " << c.numMedic << " " << c.numOrdo;
  }
}

// --- SANITAIRE ------------------------------------------------------------------------------------

TEST(SanitaireCarriere, LinesOfAnIntervention) {
  struct Cas {
    std::string ordonnance, analyses, observation, intervenant;
    std::vector<std::string> suite;
  };
  const std::vector<Cas> cas = {
      {"", "", "", "", {}},
      {"ORD-12", "", "", "", {"Ordonnance : ORD-12"}},
      {"", "Coproscopie", "", "", {"    Analyses : Coproscopie"}},
      {"ORD-12", "Coproscopie", "Boiterie", "Dr Martin",
       {"Ordonnance : ORD-12    Analyses : Coproscopie", "Boiterie", "Intervenant : Dr Martin"}},
      {"", "", " Boiterie ", "", {"Boiterie"}},
  };
  for (const auto& c : cas) {
    EnrMedic m = test::carriere::intervention(1, "FR1", "Vaccination", "20/09/2003");
    m.NumOrdonnance = c.ordonnance;
    m.Analyses = c.analyses;
    m.Observation = c.observation;
    m.Intervenant = c.intervenant;
    std::vector<std::string> l;
    lignesIntervention(m, l);
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l[0], "Vaccination" + blancs(29) + "    le 20/09/2003");
    EXPECT_EQ(std::vector<std::string>(l.begin() + 1, l.end()), c.suite) << c.ordonnance << c.analyses;
  }
}

TEST(SanitaireCarriere, NoBlankRowClosesTheSection) {
  FicheAnimal f = ficheDe("FR1");
  const Dossier d = construireDossier(f, {}, {"Vaccination"}, {}, "15/05/2004");
  EXPECT_EQ(d.back().texte, "  Vaccination");
}

// --- Copies of a dossier ---------------------------------------------------------------------------

TEST(CopieDossier, ACopyOverAnotherDossierHoldsTheRowsCopiedWhateverItHeldBefore) {
  const Dossier longDossier =
      construireDossier(ficheDe("FR1"), {"Agnelage", "Lutte"}, {"Vaccination", "Boiterie", "Tonte"}, {}, "15/05/2004");
  const Dossier court = construireDossier(ficheDe("FR22"), {}, {}, {}, "15/05/2004");
  Dossier x = court;
  x = longDossier;
  EXPECT_EQ(textes(x), textes(longDossier));
  x = court;
  EXPECT_EQ(textes(x), textes(court));
  EXPECT_TRUE(x == court);
  {
    const Dossier passager = longDossier;
    x = passager;
  }
  // The copy holds its own texts once the dossier copied is gone.
  EXPECT_EQ(textes(x), textes(longDossier));
}

TEST(CopieDossier, ACopyOfRowsThatViewTheDossierCopiedIntoKeepsTheirTexts) {
  Dossier x = construireDossier(ficheDe("FR1"), {"Agnelage"}, {"Vaccination"}, {}, "15/05/2004");
  const std::string premiere = x[1].texte, seconde = x[0].texte, troisieme = x[2].texte;
  // Rows that view x's own texts, in another order, one of them twice.
  Dossier vues;
  vues.ajouterPartage(0, x[1].texte);
  vues.ajouterPartage(kFondViande, x[0].texte);
  vues.ajouterPartage(0, x[2].texte);
  vues.ajouterPartage(0, x[1].texte);
  x = vues;
  ASSERT_EQ(x.size(), 4u);
  EXPECT_EQ(textes(x), (std::vector<std::string>{premiere, seconde, troisieme, premiere}));
  EXPECT_EQ(x[1].fond, kFondViande);
}

// --- Lines written where they are kept -------------------------------------------------------------

TEST(LignesEnPlace, EveryLineWrittenOnTheSlateKeepsItsTextWhateverItsLengthAndItsBlock) {
  // Lines of every length up to past a whole block, written piece by piece straight into the slate,
  // with texts copied onto it between them; each is read back once all are written.
  Ardoise ardoise;
  ardoise.vider();
  Ecriture e(ardoise);
  std::vector<std::pair<std::string_view, std::string>> gardes;
  const std::vector<std::size_t> longueurs = {0, 1, 15, 16, 17, 100, 2047, 2048, 2049, 40000, 70000, 3, 65536, 9, 131072, 5};
  for (int tour = 0; tour < 3; ++tour)
    for (std::size_t k = 0; k < longueurs.size(); ++k) {
      std::string attendu;
      e.vider();
      for (std::size_t i = 0; attendu.size() < longueurs[k]; ++i) {
        const std::string piece = std::string(1, static_cast<char>('a' + (i + k) % 26)) + std::to_string(i);
        const std::string_view coupee = std::string_view(piece).substr(0, longueurs[k] - attendu.size());
        e << coupee;
        attendu += coupee;
      }
      if (k % 3 == 0) e.blancs(5), attendu += "     ";
      gardes.emplace_back(ardoise.garder(e.texte()), attendu);
      // A text kept by copy between two lines written in place.
      const std::string copie = "copie " + std::to_string(tour) + " " + std::to_string(k);
      gardes.emplace_back(ardoise.garder(copie), copie);
    }
  for (std::size_t i = 0; i < gardes.size(); ++i) EXPECT_EQ(gardes[i].first, gardes[i].second) << i;
  // The slate emptied serves again from its first block, lines and copies as before.
  ardoise.vider();
  e.vider();
  e << "  Origine :     le " << "01/02/2003";
  const std::string_view ligne = ardoise.garder(e.texte());
  const std::string_view copie = ardoise.garder("  ");
  EXPECT_EQ(ligne, "  Origine :     le 01/02/2003");
  EXPECT_EQ(copie, "  ");
}

// --- PRODUCTION VIANDE ----------------------------------------------------------------------------

TEST(ViandeCarriere, WhatOpensTheSection) {
  struct Cas {
    std::string aptitude, gmq, poids;
    bool ouvre;
  };
  const std::vector<Cas> cas = {
      {"", "", "", false},        {"", "", "30", false},     {"", "0", "30", false}, {"", "0.0", "30", false},
      {"Bonne", "", "", true},    {"", "245", "", true},     {"", "-12", "", true},  {"", "0.5", "", true},
      {"   ", "abc", "30", false},
  };
  for (const auto& c : cas) {
    EnrViande v = test::carriere::pesee("FR1", "20/03/2001", c.poids);
    v.Aptitude = c.aptitude;
    v.Gmq = c.gmq;
    const Dossier d = construireDossier(ficheDe("FR1"), {}, {}, {peseeCarriere(v)}, "15/05/2004");
    EXPECT_EQ(d.back().texte == "  SANITAIRE", !c.ouvre) << c.aptitude << "|" << c.gmq << "|" << c.poids;
  }
}

TEST(ViandeCarriere, AptitudesFirstThenTheWeighingLinesWithTheirRemarks) {
  FicheAnimal f = ficheDe("FR1");
  f.dateNaissance = "10/01/2001";
  EnrViande sansPoids = test::carriere::pesee("FR1", "15/01/2001", "");
  sansPoids.Aptitude = "Précoce";
  sansPoids.Niveau = 2;
  sansPoids.Observation = "jamais listée";
  EnrViande premiere = test::carriere::pesee("FR1", "20/03/2001", "28");
  premiere.Gmq = "245";
  premiere.EcartPoids = "-1.5";
  premiere.Observation = " Belle croissance ";
  EnrViande seconde = test::carriere::pesee("FR1", "", "35.25");
  seconde.Aptitude = "Bonne conformation";
  seconde.Niveau = 4;
  const Dossier d = construireDossier(f, {}, {}, {peseeCarriere(sansPoids), peseeCarriere(premiere), peseeCarriere(seconde)},
                                      "15/05/2004");
  const std::vector<std::string> t = textes(d);
  const std::vector<std::string> attendu = {
      "  ",
      "  PRODUCTION VIANDE",
      "  Aptitudes : Précoce" + blancs(33) + "    2",
      "  Aptitudes : Bonne conformation" + blancs(22) + "    4",
      "  Pesée le 20/03/2001    Age : 69 jours      28 kg    (Ecart/Type : -1.5 kg)    GMQ :  245",
      "  Belle croissance",
      "  Pesée le " + blancs(10) + "    35.25 kg    (Ecart/Type :    0 kg)    GMQ :    0"};
  ASSERT_GE(t.size(), attendu.size());
  EXPECT_EQ(std::vector<std::string>(t.end() - static_cast<long>(attendu.size()), t.end()), attendu);
  EXPECT_EQ(d[d.size() - attendu.size() + 1].fond, 0xFF0000u);
}

// --- Texts of zero bytes --------------------------------------------------------------------------

TEST(TextesCarriere, FieldsOfZeroBytesShowAsEmptyTexts) {
  const std::string zeros(40, '\0');
  EnrRepro r = test::carriere::evenement(1, "FR1", 2, zeros, zeros.substr(0, 10));
  r.NumNationalPere = zeros.substr(0, 20);
  r.Intervenant = zeros;
  r.Observation = zeros;
  std::vector<std::string> l;
  lignesEvenement(r, true, l);
  EXPECT_EQ(l, (std::vector<std::string>{blancs(40) + "    le " + blancs(10) + "    Père :         "}));

  EnrIdentite i = EnrIdentite::disposition().vierge();
  i.NumNational = "@@@" + std::string(17, '\0');
  i.Ordre = zeros;
  i.Race = zeros;
  i.Sexe = std::string(3, '\0');
  FicheAnimal f;
  lireIdentite(f, i);
  lireGenea(f, EnrGenea::disposition().vierge());
  lireSortie(f, EnrSortie::disposition().vierge());
  EXPECT_TRUE(f.existe);
  EXPECT_EQ(f.identifiant(), "@@@");
  EXPECT_EQ(dossierDe(f)[1].texte, "  @@@    00" + blancs(20));
}

// A text cut at its first zero byte and filled out to its width, at every length and with the zero
// byte or a two-byte character at every place: the texts are looked at several bytes at a time, the
// last piece overlapping the others.
TEST(TextesCarriere, ZeroByteAndCharactersFoundAtEveryLengthAndPlace) {
  const auto avant = [](const std::string& s) { return s.substr(0, std::min(s.find('\0'), s.size())); };
  const auto pleine = [&](const std::string& s, std::size_t largeur) {
    std::string r;
    std::size_t caracteres = 0;
    for (const char c : avant(s)) {
      const bool suite = (static_cast<unsigned char>(c) & 0xC0) == 0x80;
      if (!suite && caracteres == largeur) break;
      caracteres += !suite;
      r += c;
    }
    return r + std::string(largeur - caracteres, ' ');
  };
  Ecriture e;
  for (std::size_t n = 0; n <= 41; ++n)
    for (std::size_t i = 0; i <= n; ++i)
      for (const char* piece : {"\0", "é", "\0é", "é\0"}) {
        std::string s(n, 'a');
        for (std::size_t k = 0; k < n; ++k) s[k] = static_cast<char>('a' + k % 26);
        s.insert(i, piece);
        SCOPED_TRACE(testing::Message() << n << " " << i << " " << testing::PrintToString(s));
        EXPECT_EQ(avantZero(s), avant(s));
        EXPECT_EQ(rogneeVue(s), avant(s));
        for (const std::size_t largeur : {std::size_t{10}, std::size_t{20}, std::size_t{40}}) {
          e.vider();
          ajouterPleine(e, s, largeur);
          EXPECT_EQ(e.texte(), pleine(s, largeur));
        }
      }
}

// A stored text's length without its padding blanks and whether it has a byte of 0x80 or above, at
// every width, with its last non-blank byte and such a byte at every place.
TEST(TextesCarriere, StoredTextsEndAndHighByteAtEveryWidthAndPlace) {
  for (std::size_t n = 0; n <= 50; ++n)
    for (std::size_t dernier = 0; dernier <= n; ++dernier)
      for (std::size_t h = 0; h <= n; ++h) test::verifierAnalyseTexte(n, dernier, h);
}

// --- Reading the files ----------------------------------------------------------------------------

class LectureCarriere : public testing::Test {
 protected:
  LectureCarriere() { EXPECT_TRUE(preparerDonnees()); }
  test::DossierTemporaire dossier_;
};

TEST_F(LectureCarriere, OneAnimalsRecordsMatchedAsTheWindowMatchesThem) {
  const int n = test::carriere::fermeExemple();
  const std::string& num = test::carriere::kBrebisExemple;
  // Not hers, or not listed: another female's event carrying her national number, a deleted event,
  // an intervention under her number but NumAnimal 0, a deleted weighing, another animal's weighing.
  ajouter(compteurs::Repro, test::carriere::evenement(n - 1, num, 1, "Chaleurs", "01/01/2004"));
  ajouter(compteurs::Repro, test::carriere::evenement(n, "@@@" + num, 1, "Chaleurs", "02/01/2004"));
  ajouter(compteurs::Medic, test::carriere::intervention(0, num, "Parage", "03/01/2004"));
  ajouter(compteurs::Medic, test::carriere::intervention(n, "@@@", "Parage", "04/01/2004"));
  ajouter(compteurs::Viande, test::carriere::pesee("@@@" + num, "05/01/2004", "50"));
  ajouter(compteurs::Viande, test::carriere::pesee("FR_000_000_00001", "06/01/2004", "51"));
  // Listed: an event of hers under another national number, an intervention under her national
  // number but another animal's record number.
  ajouter(compteurs::Repro, test::carriere::evenement(n, "FR_AUTRE", 6, "Gestation", "07/01/2004"));
  ajouter(compteurs::Medic, test::carriere::intervention(3, " " + num, "Parage", "08/01/2004"));

  const FicheAnimal f = lireFiche(n);
  ASSERT_TRUE(f.existe);
  const Historique h = lireHistorique(n, f.identifiant());
  EXPECT_EQ(h.reproduction, (std::vector<std::string>{"Agnelage" + blancs(32) + "    le 01/03/2004  (Rang : 3)    ",
                                                      "    Nb agneaux : 2   Identités : 101 102", "Agnelage facile",
                                                      "Gestation" + blancs(31) + "    le 07/01/2004"}));
  EXPECT_EQ(h.sanitaire, (std::vector<std::string>{"Vaccination" + blancs(29) + "    le 20/09/2003",
                                                   "Intervenant : Cabinet vétérinaire",
                                                   "Parage" + blancs(34) + "    le 08/01/2004"}));
  ASSERT_EQ(h.pesees.size(), 2u);
  EXPECT_EQ(h.pesees[1].date, "20/03/2001");

  std::vector<std::string> lignes;
  for (const auto& l : construireDossier(f, h.reproduction, h.sanitaire, h.pesees, "15/05/2004")) lignes.push_back(l.texte);
  std::vector<std::string> attendu = test::carriere::lignesExemple();
  attendu.insert(attendu.begin() + 15, "  Gestation" + blancs(31) + "    le 07/01/2004");
  attendu.insert(attendu.begin() + 20, "  Parage" + blancs(34) + "    le 08/01/2004");
  EXPECT_EQ(lignes, attendu);
}

TEST_F(LectureCarriere, EveryDossierFromOneReadOfEachFileGivesTheWindowsLinesBarTheTwoDifferences) {
  const int n = test::carriere::fermeExemple();
  const std::string& num = test::carriere::kBrebisExemple;
  ajouter(compteurs::Medic, test::carriere::intervention(n, "FR_AUTRE", "Parage", "08/01/2004"));
  ajouter(compteurs::Medic, test::carriere::intervention(2, num, "Tonte", "09/01/2004"));
  auto parti = test::animalVierge("FR_PARTI");
  parti.sortie.DateSortie = "01/04/2004";
  parti.sortie.CategorieSortie = "M  Sortie Mort";
  const int p = test::ajouterAnimal(parti);

  std::map<int, std::vector<std::string>> tous;
  std::vector<int> laisses;
  parcourirDossiers(false, "15/05/2004", [&](int k, std::string_view, const Dossier* d) {
    if (!d) laisses.push_back(k);
    else for (const auto& l : *d) tous[k].push_back(l.texte);
    return true;
  });
  EXPECT_EQ(laisses, std::vector<int>{p});
  EXPECT_EQ(tous.size(), static_cast<std::size_t>(p - 1));

  // Animal 12: no lambs line; the intervention with its record number and another national number
  // is listed, the one with its national number and animal 2's record number is not (it is animal
  // 2's).
  std::vector<std::string> attendu = test::carriere::lignesExemple();
  attendu.erase(attendu.begin() + 13);
  attendu.insert(attendu.begin() + 18, "  Parage" + blancs(34) + "    le 08/01/2004");
  EXPECT_EQ(tous[n], attendu);
  EXPECT_EQ(tous[2].back(), "  Tonte" + blancs(35) + "    le 09/01/2004");

  // Each animal's dossier is the window's, apart from those two rules.
  for (int k = 1; k < n; ++k) {
    if (k == 2) continue;
    const FicheAnimal f = lireFiche(k);
    const Historique h = lireHistorique(k, f.identifiant());
    EXPECT_EQ(textes(construireDossier(f, h.reproduction, h.sanitaire, h.pesees, "15/05/2004")), tous[k]) << k;
  }

  bool avecPartis = false;
  parcourirDossiers(true, "15/05/2004", [&](int k, std::string_view, const Dossier* d) {
    if (k == p) avecPartis = d && d->at(7).texte == "  M  Sortie Mort    le 01/04/2004    ";
    return true;
  });
  EXPECT_TRUE(avecPartis);
}

// The printing of every dossier reads the texts straight from the files' bytes and joins the
// weighings on the bytes of the national number: accented texts (stored in the 8-bit code page), a
// national number carried by two animals (both list its weighings), weighings of a number no animal
// carries, a dossier shorter than the one before it, and a pedigree file shorter than the identity
// file give each animal the lines its window reads.
TEST_F(LectureCarriere, EveryDossierFromTheFilesBytesWithAccentsSharedNumbersAndShortFiles) {
  const int n = test::carriere::fermeExemple();
  test::Animal a = test::animalVierge("FR_ÉTÉ_001");
  a.identite.Sexe = "M";
  a.identite.Race = "Île-de-France";
  a.identite.Ordre = "Œil-de-bœuf";
  a.identite.Lot = "0002 Bâtiment à l'écart";
  a.identite.DateNaissance = "02/02/2003";
  a.genea.Ascendant[0].Nom = "Mère « Noémie »";
  const int x = test::ajouterAnimal(a);
  const int y = test::ajouterAnimal(test::animalVierge("FR_ÉTÉ_001"));
  EnrViande v = test::carriere::pesee("  FR_ÉTÉ_001", "01/02/2004", "12.50");
  v.Aptitude = "Précoce";
  v.Gmq = "0";
  v.Observation = "Très bien";
  ajouter(compteurs::Viande, v);
  ajouter(compteurs::Viande, test::carriere::pesee("FR_PERSONNE", "02/02/2004", "13"));
  // The pedigree file ends before the last animal's record: its parents are blank.
  const std::string genea = test::octets(chemins::Genea);
  test::poser(chemins::Genea, genea.substr(0, genea.size() - 1804));

  std::map<int, std::vector<std::string>> tous;
  parcourirDossiers(true, "15/05/2004", [&](int k, std::string_view identifiant, const Dossier* d) {
    EXPECT_TRUE(d) << k;
    if (k == x) {
      EXPECT_EQ(identifiant, "FR_ÉTÉ_001");
    }
    if (d)
      for (const auto& l : *d) tous[k].push_back(l.texte);
    return true;
  });
  ASSERT_EQ(tous.size(), static_cast<std::size_t>(y));
  for (int k = 1; k <= y; ++k) {
    const FicheAnimal f = lireFiche(k);
    Historique h = lireHistorique(k, f.identifiant());
    if (k == n) h.reproduction.erase(h.reproduction.begin() + 1);  // the lambs line, not printed
    EXPECT_EQ(textes(construireDossier(f, h.reproduction, h.sanitaire, h.pesees, "15/05/2004")), tous[k]) << k;
  }
  // Both animals list the weighing; only the first has a birth date for its age.
  const std::string mesures = "    12.5 kg    (Ecart/Type :    0 kg)    GMQ :    0";
  for (int k : {x, y}) {
    ASSERT_GE(tous[k].size(), 3u);
    EXPECT_EQ(tous[k][tous[k].size() - 3], "  Aptitudes : Précoce" + blancs(33) + "    0") << k;
    EXPECT_EQ(tous[k][tous[k].size() - 2], "  Pesée le 01/02/2004" + std::string(k == x ? "    Age : 11 mois" : "") + mesures) << k;
    EXPECT_EQ(tous[k].back(), "  Très bien") << k;
  }
  EXPECT_EQ(tous[x][1], "  FR_ÉTÉ_001    00    Œil-de-bœuf    Mâle    Île-de-France        ");
  EXPECT_EQ(tous[x][3], "  Mère : " + blancs(20) + "    Mère « Noémie »" + blancs(25) + "    " + blancs(40));
  EXPECT_EQ(tous[x][9], "  0002 Bâtiment à l'écart        ");
  EXPECT_EQ(tous[y][3], "  Mère : " + blancs(20) + "    " + blancs(40) + "    " + blancs(40));
}

TEST_F(LectureCarriere, CountsAheadOfTheirFilesAndSlotsNeverWritten) {
  const int n = test::carriere::fermeExemple();
  // Counts far past their files: no record past a file's end is read.
  for (const Compteur* c : {&compteurs::Repro, &compteurs::Medic, &compteurs::Viande}) ASSERT_TRUE(ecrireCompteur(*c, 30000));
  const FicheAnimal f = lireFiche(n);
  const Historique h = lireHistorique(n, f.identifiant());
  EXPECT_EQ(h.reproduction.size(), 3u);
  EXPECT_EQ(h.sanitaire.size(), 2u);
  EXPECT_EQ(h.pesees.size(), 2u);

  // An animal count past the identity file names no animal there; a slot of zero bytes inside the
  // file names none either.
  ASSERT_TRUE(ecrireCompteur(compteurs::Identites, n + 5));
  EXPECT_FALSE(lireFiche(n + 1).existe);
  test::poser(chemins::Identites, test::octets(chemins::Identites) + std::string(1288, '\0'));
  ASSERT_TRUE(ecrireCompteur(compteurs::Identites, n + 1));
  EXPECT_EQ(test::ajouterAnimal(test::animalVierge("FR_APRES")), n + 2);
  EXPECT_FALSE(lireFiche(n + 1).existe);
  EXPECT_TRUE(lireFiche(n + 2).existe);
  std::vector<int> vus;
  parcourirDossiers(true, "15/05/2004", [&](int k, std::string_view, const Dossier* d) {
    if (d) vus.push_back(k);
    return true;
  });
  EXPECT_EQ(vus.size(), static_cast<std::size_t>(n + 1));
  EXPECT_EQ(vus.back(), n + 2);
}

// A flock of some hundreds of animals, each with a weighing and every third with an event: every
// dossier handed out in turn is the one built from that animal's own records, also far into the
// flock; a reading stopped half-way hands out no other dossier and stops at once.
TEST_F(LectureCarriere, ALargeFlockEveryDossierInTurnAndAStopHalfWay) {
  constexpr int kTroupeau = 700;
  for (int i = 1; i <= kTroupeau; ++i) {
    char numero[32];
    std::snprintf(numero, sizeof numero, "FR_%05d", i);
    test::Animal a = test::animalVierge(numero);
    a.identite.Lot = i % 2 ? "0001 Bergerie" : "0002 Prés";
    a.identite.DateNaissance = "01/01/2003";
    a.genea.Ascendant[1].Nom = "Bélier " + std::to_string(i);
    ASSERT_EQ(test::ajouterAnimal(a), i);
    EnrViande v = test::carriere::pesee(numero, "01/02/2004", std::to_string(10 + i % 7));
    v.Gmq = std::to_string(i % 3);
    ajouter(compteurs::Viande, v);
    if (i % 3 == 0) ajouter(compteurs::Repro, test::carriere::evenement(i, numero, 1, "Saillie", "03/03/2004"));
  }

  std::vector<int> vus;
  parcourirDossiers(true, "15/05/2004", [&](int k, std::string_view identifiant, const Dossier* d) {
    vus.push_back(k);
    EXPECT_TRUE(d) << k;
    if (!d) return true;
    const FicheAnimal lue = lireFiche(k);
    EXPECT_EQ(identifiant, lue.identifiant()) << k;
    const Historique h = lireHistorique(k, lue.identifiant());
    EXPECT_EQ(textes(*d), textes(construireDossier(lue, h.reproduction, h.sanitaire, h.pesees, "15/05/2004"))) << k;
    return true;
  });
  ASSERT_EQ(vus.size(), static_cast<std::size_t>(kTroupeau));
  for (int k = 1; k <= kTroupeau; ++k) EXPECT_EQ(vus[static_cast<std::size_t>(k - 1)], k);

  vus.clear();
  parcourirDossiers(true, "15/05/2004", [&](int k, std::string_view, const Dossier*) {
    vus.push_back(k);
    return k < kTroupeau / 2;
  });
  EXPECT_EQ(vus.size(), static_cast<std::size_t>(kTroupeau / 2));
}

TEST_F(LectureCarriere, NoAnimalNoDossier) {
  int appels = 0;
  parcourirDossiers(true, "15/05/2004", [&](int, std::string_view, const Dossier*) { return ++appels, true; });
  EXPECT_EQ(appels, 0);
  EXPECT_FALSE(lireFiche(0).existe);
  EXPECT_FALSE(lireFiche(1).existe);
}

// The dossiers handed out share the printing's texts, valid during the call only: a copy keeps its
// own texts once the reading is over, and a dossier moved keeps them too.
TEST_F(LectureCarriere, ACopiedDossierOutlivesTheReading) {
  const int n = test::carriere::fermeExemple();
  std::vector<std::string> vus;
  std::optional<Dossier> copie;
  parcourirDossiers(true, "15/05/2004", [&](int k, std::string_view, const Dossier* d) {
    if (k == n && d) {
      for (const auto& l : *d) vus.push_back(l.texte);
      copie = *d;
      EXPECT_TRUE(*copie == *d);
    }
    return true;
  });
  ASSERT_TRUE(copie);
  std::vector<std::string> gardes;
  for (const auto& l : *copie) gardes.push_back(l.texte);
  EXPECT_EQ(gardes, vus);
  Dossier deplace = std::move(*copie);
  EXPECT_EQ(textes(deplace), vus);
  EXPECT_TRUE(copie->empty());
  const Dossier seul = construireDossier(lireFiche(n), {"Agnelage"}, {}, {}, "15/05/2004");
  Dossier autre;
  autre = seul;
  EXPECT_EQ(textes(autre), textes(seul));
  EXPECT_EQ(autre.back().texte, "  SANITAIRE");
}

// The texts of a slot that are not plain ASCII, many and different within one record, some met
// again: each text given stays the decoded text of its own bytes until the next record, whatever
// the others given meanwhile, in this record and the next.
TEST(TextesSlotCarriere, EveryAccentedTextGivenStaysItsOwnUntilTheNextRecord) {
  TextesSlot textes;
  const auto stocke = [](int k) {
    std::string o = "\xC9lev\xE9 " + std::to_string(k);
    o.resize(20, ' ');
    return o;
  };
  for (const int tour : {0, 1, 2}) {
    textes.recommencer();
    std::vector<std::string> octets;
    std::vector<std::string_view> donnes;
    // 300 texts in one record: more than the decoded texts kept, so places are shared; a third of
    // them given twice.
    for (int k = 0; k < 300; ++k) {
      const int numero = tour == 1 ? 299 - k : k % 200;
      octets.push_back(stocke(numero));
    }
    for (const auto& o : octets) donnes.push_back(textes.texte(o.data(), o.size()));
    for (std::size_t i = 0; i < octets.size(); ++i) {
      const int numero = tour == 1 ? 299 - static_cast<int>(i) : static_cast<int>(i) % 200;
      EXPECT_EQ(donnes[i], "\u00C9lev\u00E9 " + std::to_string(numero)) << "record " << tour << ", text " << i;
    }
  }
  // A plain ASCII text is its bytes themselves.
  const std::string ascii = "Texel     ";
  textes.recommencer();
  const std::string_view t = textes.texte(ascii.data(), ascii.size());
  EXPECT_EQ(t, "Texel");
  EXPECT_EQ(t.data(), ascii.data());
}

// A stored text as shown, looked at in one pass, is the text of the bytes cut at the first zero
// byte, and so it is at its full width, at every width (the short ones from two overlapping words,
// the wide ones 16 bytes at a time, the last block overlapping): with a zero byte, a byte of 0x80 or
// above and its last non-blank byte at every place, blanks within it, the high byte before, at or
// after the zero byte.
TEST(TextesSlotCarriere, TextShownCutAtTheFirstZeroByteAtEveryWidthAndPlace) {
  TextesSlot textes, reference;
  // The bytes are followed by others, which are no part of the field.
  std::string octets;
  for (std::size_t n = 0; n <= 70; ++n)
    for (std::size_t zero = 0; zero <= n; ++zero)
      for (std::size_t h = 0; h <= n; ++h) {
        octets.assign(n, ' ');
        const std::size_t dernier = (zero * 7 + h * 3 + n) % (n + 1);
        for (std::size_t k = 0; k < dernier; ++k) octets[k] = k % 4 == 2 ? ' ' : static_cast<char>('a' + k % 26);
        if (dernier > 0) octets[dernier - 1] = 'z';
        if (h < n) octets[h] = '\xE9';
        if (zero < n) octets[zero] = '\0';
        octets += "xx\xE9";
        textes.recommencer();
        reference.recommencer();
        const std::string_view attendu = avantZero(reference.texte(octets.data(), n));
        SCOPED_TRACE(testing::Message() << n << " " << zero << " " << h << " " << testing::PrintToString(octets));
        EXPECT_EQ(textes.montre(octets.data(), n), attendu);
        // At its full width, as wide as the field or not, written from the field's bytes when they
        // are the text and its blanks.
        const TextePlein plein = textes.plein(octets.data(), n);
        EXPECT_EQ(plein.texte, attendu);
        for (const std::size_t largeur : {n, std::size_t{40}}) {
          Ecriture e, f;
          ajouterPleine(e, plein, largeur);
          ajouterPleine(f, attendu, largeur);
          EXPECT_EQ(e.texte(), f.texte()) << largeur;
        }
      }
}

// A line written piece by piece holds each piece and each run of blanks whole, whatever their
// lengths (short pieces are moved in place, long ones by the library), on a slate or in its own room.
TEST(EcritureCarriere, PiecesAndBlanksOfEveryLengthWrittenWhole) {
  std::string source;
  for (int i = 0; i < 80; ++i) source.push_back(static_cast<char>('a' + i % 26));
  Ardoise ardoise;
  Ecriture surArdoise(ardoise), seule;
  for (Ecriture* e : {&surArdoise, &seule}) {
    for (std::size_t n = 0; n <= 70; ++n) {
      e->vider();
      std::string attendu = "<";
      *e << "<" << std::string_view(source).substr(n % 7, n);
      attendu += source.substr(n % 7, n);
      e->blancs(n);
      attendu.append(n, ' ');
      *e << ">";
      attendu += ">";
      EXPECT_EQ(e->texte(), attendu) << "length " << n;
    }
  }
}

// The same over room that held another line just before (a line not kept leaves its bytes where
// the next one is written): every byte of each piece and of each run of blanks is written.
TEST(EcritureCarriere, PiecesAndBlanksOfEveryLengthWrittenOverTheLineBefore) {
  std::string source;
  for (int i = 0; i < 80; ++i) source.push_back(static_cast<char>('a' + i % 26));
  const std::string autre(200, '#');
  Ardoise ardoise;
  Ecriture surArdoise(ardoise), seule;
  for (Ecriture* e : {&surArdoise, &seule})
    for (std::size_t n = 0; n <= 70; ++n)
      for (const bool blancsDabord : {false, true}) {
        e->vider();
        *e << autre;
        e->vider();
        *e << "<";
        if (blancsDabord) e->blancs(n);
        *e << std::string_view(source).substr(n % 7, n);
        if (!blancsDabord) e->blancs(n);
        *e << ">";
        const std::string piece = source.substr(n % 7, n), blancs(n, ' ');
        EXPECT_EQ(e->texte(), "<" + (blancsDabord ? blancs + piece : piece + blancs) + ">") << "length " << n;
      }
}

}  // namespace
}  // namespace korvel
