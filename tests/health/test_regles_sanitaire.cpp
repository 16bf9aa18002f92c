// The health register's rules apart from its window: the cells of a row, the columns' widths, the
// search rule and the sort key of each column, the printed columns, and when an animal's state
// still describes an intervention.
#include <gtest/gtest.h>

#include "ChampsBruts.h"
#include "Chemins.h"
#include "DossierTemporaire.h"
#include "Impression.h"
#include "LignesComparees.h"
#include "Parametres.h"
#include "ReglesSanitaire.h"

namespace korvel::sanitaire {
namespace {

EnrMedic exemple() {
  EnrMedic e = EnrMedic::disposition().vierge();
  e.NumAnimal = 12;
  e.NumNational = "FR4000000012";
  e.Bande = 7;
  e.Nom = "Rosette";
  e.Lot = "0001 Brebis";
  e.DateInter = "05/03/2010";
  e.Intervenant = "Dr Martin";
  e.Objet = "Mammite";
  e.NumOrdonnance = "0012";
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

TEST(ReglesSanitaire, CellsOfARow) {
  Ligne l;
  ecrireLigne(exemple(), 31, true, l);
  const Ligne attendu = {"31",  "12",  "FR4000000012", "7",          "Rosette",    "0001 Brebis", "05/03/2010",
                         "Mammite", "Oui", "Oui",     "Quartier gauche", "04/03/2010", "09/03/2010", "Oui",
                         "7",   "14",  "28",           "Dr Martin"};
  EXPECT_EQ(l, attendu);

  struct Cas {
    const char* ordonnance;
    const char* analyses;
    int bande;
    bool bandeVide;
    const char* an;
    const char* ord;
    const char* cBande;
  };
  const Cas cas[] = {{"0012", "", 0, true, "Non", "Oui", ""},       {"abc", "   ", 0, false, "Non", "Non", "0"},
                     {"", "x", 10, true, "Oui", "Non", "10"},       {"12/3", "", -2, false, "Non", "Oui", "-2"},
                     {"0", "", 0, true, "Non", "Non", ""},          {" 0.5", "", 5, true, "Non", "Oui", "5"}};
  for (const Cas& c : cas) {
    EnrMedic e = exemple();
    e.NumOrdonnance = c.ordonnance;
    e.Analyses = c.analyses;
    e.Bande = static_cast<std::int16_t>(c.bande);
    ecrireLigne(e, 1, c.bandeVide, l);
    EXPECT_EQ(l[ColAnalyses], c.an) << c.analyses;
    EXPECT_EQ(l[ColOrdonnance], c.ord) << c.ordonnance;
    EXPECT_EQ(l[ColBande], c.cBande) << c.bande;
  }
}

TEST(ReglesSanitaire, WidthsOfEachLayout) {
  EXPECT_EQ(largeurs(Vue::Recharge),
            (std::array<int, kColonnes>{0, 0, 2000, 0, 0, 2000, 1000, 2000, 400, 400, 2000, 1000, 1000, 500, 600, 600, 600, 1900}));
  EXPECT_EQ(largeurs(Vue::Ensemble), (std::array<int, kColonnes>{0, 0, 2000, 0, 0, 1700, 1000, 2000, 400, 400, 2000, 1000,
                                                                 1000, 500, 500, 500, 500, kLargeurGardee}));
  EXPECT_EQ(largeurs(Vue::Details),
            (std::array<int, kColonnes>{0, 0, 1300, 500, 1700, 1700, 1000, 2000, 400, 400, 2000, 1000, 1000, 500, 500, 500, 500, 1300}));
  EXPECT_EQ(largeurs(Vue::Parametres),
            (std::array<int, kColonnes>{0, 0, 2000, 500, 0, 1700, 1000, 2000, 400, 400, 2000, 1000, 1000, 500, 500, 500, 500, 1300}));
}

TEST(ReglesSanitaire, ColumnSettingsReadMissingValuesAsShown) {
  test::DossierTemporaire dossier;
  test::poser(chemins::SanitaireParametres, "1,0,1,1\r\n");
  Drapeaux d = lireDrapeaux();
  EXPECT_EQ(d[2], 0);
  EXPECT_EQ(d[16], 1) << "a short file: the values it lacks count as 1";
  EXPECT_TRUE(colonneMasquee(d));
  d.fill(1);
  d[13] = 0;
  ASSERT_TRUE(ecrireDrapeaux(d));
  EXPECT_EQ(test::octets(chemins::SanitaireParametres), "1,1,1,1,1,1,1,1,1,1,1,1,0,1,1,1\r\n");
  d[13] = 1;
  EXPECT_FALSE(colonneMasquee(d));
}

TEST(ReglesSanitaire, SearchOfEachColumn) {
  struct Cas {
    const char* nom;
    Critere critere;
    const char* numero;  // the intervention's national number
    int bande;
    const char* objet;
    const char* date;     // its date, treatment start and end
    bool retenue;
  };
  const auto periode = [](int colonne, const char* du, const char* au) {
    Critere c;
    c.colonne = colonne;
    c.debut = du;
    c.fin = au;
    return c;
  };
  const auto texte = [](int colonne, const char* t, std::vector<std::string> objets = {}) {
    Critere c;
    c.colonne = colonne;
    c.texte = t;
    c.objets = std::move(objets);
    return c;
  };
  const Cas cas[] = {
      {"number followed by the band", texte(ColIdentification, "FR40000000127"), "FR4000000012", 7, "", "05/03/2010", true},
      {"number without its band", texte(ColIdentification, "FR4000000012"), "FR4000000012", 7, "", "05/03/2010", false},
      {"band 0 needs a final 0", texte(ColIdentification, "FR40000000120"), "FR4000000012", 0, "", "05/03/2010", true},
      {"name", texte(ColNom, "Rosette"), "FR1", 0, "", "05/03/2010", true},
      {"name, case kept", texte(ColNom, "rosette"), "FR1", 0, "", "05/03/2010", false},
      {"lot", texte(ColLot, "0001 Brebis"), "FR1", 0, "", "05/03/2010", true},
      {"no lot chosen: only blank lots", texte(ColLot, ""), "FR1", 0, "", "05/03/2010", false},
      {"object among those chosen", texte(ColObjet, "Piétin", {"Mammite", "Piétin"}), "FR1", 0, "Mammite", "", true},
      {"object not chosen", texte(ColObjet, "Piétin", {"Piétin"}), "FR1", 0, "Mammite", "", false},
      {"no object chosen: blank objects", texte(ColObjet, ""), "FR1", 0, "", "", true},
      {"no object chosen: not the others", texte(ColObjet, ""), "FR1", 0, "Mammite", "", false},
      {"date inside", periode(ColDate, "20100301", "20100331"), "FR1", 0, "", "05/03/2010", true},
      {"date on the first day", periode(ColDate, "20100305", "20100331"), "FR1", 0, "", "05/03/2010", true},
      {"date on the last day", periode(ColDebut, "20100301", "20100305"), "FR1", 0, "", "05/03/2010", true},
      {"date after", periode(ColFin, "20100301", "20100304"), "FR1", 0, "", "05/03/2010", false},
      {"an empty end box leaves the period open", periode(ColDate, "20100301", "________"), "FR1", 0, "", "05/03/2019", true},
      {"a blank date is kept", periode(ColDate, "20100301", "20100331"), "FR1", 0, "", "", true},
      {"a column without criterion keeps all", texte(ColAnalyses, ""), "FR1", 0, "", "05/03/2010", true},
  };
  for (const Cas& c : cas) {
    EnrMedic e = exemple();
    e.NumNational = c.numero;
    e.Bande = static_cast<std::int16_t>(c.bande);
    e.Objet = c.objet;
    e.DateInter = e.DebutTraitement = e.FinTraitement = c.date;
    EXPECT_EQ(retenue(e, c.critere), c.retenue) << c.nom;
  }
  EXPECT_EQ(messageRienEnFichier(texte(ColNom, "Rosette")), "Rosette\r Rien en fichier");
  EXPECT_EQ(panneauRecherche(ColIdentification), 1);
  EXPECT_EQ(panneauRecherche(ColBande), 0) << "the number panel is never shown";
  EXPECT_EQ(panneauRecherche(ColNom), 3);
  EXPECT_EQ(panneauRecherche(ColLot), 10);
  EXPECT_EQ(panneauRecherche(ColObjet), 5);
  for (int c : {ColDate, ColDebut, ColFin}) EXPECT_EQ(panneauRecherche(c), 8);
  for (int c : {ColAnalyses, ColOrdonnance, ColObservation, ColRappel, ColLait, ColTraites, ColViande, ColIntervenant})
    EXPECT_EQ(panneauRecherche(c), 0) << c;
}

TEST(ReglesSanitaire, SortKeysOfEachColumn) {
  const EnrMedic e = exemple();
  EXPECT_EQ(cleTri(e, ColIdentification), "FR4000000012");
  EXPECT_EQ(cleTri(e, ColBande), "7");
  EXPECT_EQ(cleTri(e, ColNom), "Rosette");
  EXPECT_EQ(cleTri(e, ColLot), "0001 Brebis");
  EXPECT_EQ(cleTri(e, ColDate), "20100305");
  EXPECT_EQ(cleTri(e, ColObjet), "Mammite");
  EXPECT_EQ(cleTri(e, ColDebut), "20100304");
  EXPECT_EQ(cleTri(e, ColFin), "20100309");
  EXPECT_EQ(cleTri(e, ColRappel), "Oui");
  for (int c : {ColNumero, ColAnimal, ColAnalyses, ColOrdonnance, ColObservation, ColLait, ColTraites, ColViande, ColIntervenant})
    EXPECT_FALSE(cleTri(e, c)) << c;
  EnrMedic sansDate = e;
  for (const char* d : {"", "__/__/____", "00/03/2010"}) {
    sansDate.FinTraitement = d;
    EXPECT_FALSE(cleTri(sansDate, ColFin)) << d;
  }
}

TEST(ReglesSanitaire, PrintedColumnsTakeTheirSharesOfTheRegistersWidth) {
  const auto& c = colonnesImprimees();
  ASSERT_EQ(c.size(), 13u);
  std::vector<int> largeurs, sources;
  long long parts = 0;
  for (const auto& k : c) {
    largeurs.push_back(k.largeur);
    sources.push_back(k.source);
    parts += ui::arrondiPair(100LL * k.largeur, kLargeurImpression);
  }
  EXPECT_EQ(sources, (std::vector<int>{2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16, 17}));
  EXPECT_EQ(parts, 105);
  EXPECT_EQ(ui::caracteresImprimables(c[0].largeur), 20);
  EXPECT_EQ(ui::caracteresImprimables(c[2].largeur), 30);
  EXPECT_EQ(ui::caracteresImprimables(c[11].largeur), 6);
  // A4 landscape: the column starts of the register.
  const auto bords = ui::calculerBords(largeurs, kLargeurImpression, 16838);
  EXPECT_EQ(bords.x, (std::vector<int>{200, 1908, 2466, 4996, 5882, 8412, 8805, 9198, 11728, 12614, 13500, 14058, 14451, 16159}));
  EXPECT_EQ(bords.bordDroit, 16638);
}

TEST(ReglesSanitaire, TheStateStillDescribesTheIntervention) {
  struct Cas {
    const char* nom;
    const char* affection;
    const char* debut;
    const char* fin;
    bool decrit;
  };
  // The intervention: "Mammite" on 05/03/2010, treated from 04/03/2010 to 09/03/2010.
  const Cas cas[] = {
      {"its treatment start, no end", "Mammite", "04/03/2010", "00/00/0000", true},
      {"its treatment start and end", "Mammite", "04/03/2010", "09/03/2010", true},
      {"its date and the last day of milk withdrawal", "Mammite", "05/03/2010", "16/03/2010", true},
      {"affection stored with blanks", "  Mammite  ", "05/03/2010", "", true},
      {"another affection", "Piétin", "04/03/2010", "00/00/0000", false},
      {"another case", "mammite", "04/03/2010", "00/00/0000", false},
      {"other dates", "Mammite", "06/03/2010", "00/00/0000", false},
      {"a blank start never matches", "Mammite", "", "", false},
  };
  for (const Cas& c : cas) {
    EnrEtat etat = EnrEtat::disposition().vierge();
    etat.Sanitaire = c.affection;
    etat.DebutSanitaire = c.debut;
    etat.FinSanitaire = c.fin;
    EXPECT_EQ(etatDecrit(etat, exemple()), c.decrit) << c.nom;
  }
  // An intervention without object against a state without affection: the blank start decides.
  EnrMedic vide = exemple();
  vide.Objet = "";
  vide.DebutTraitement = vide.DateInter = "";
  EXPECT_FALSE(etatDecrit(EnrEtat::disposition().vierge(), vide));
}

// The register's long texts are kept compact in its rows: damaged fields show the same cells,
// widths and orders as with its rows kept whole.
TEST(ReglesSanitaire, DamagedTextsShowTheSameRowsAsRowsKeptWhole) {
  std::vector<std::pair<int, int>> champs;
  for (const char* nom :
       {"NumNational", "Nom", "Lot", "Intervenant", "Objet", "NumOrdonnance", "Observation", "Rappel"})
    champs.emplace_back(champ<EnrMedic>(nom).position, champ<EnrMedic>(nom).largeur);
  const std::vector<std::string> enregistrements =
      test::enregistrementsEndommages(EnrMedic::disposition().encoderNeuf(exemple()), champs);
  for (const bool bandeVide : {true, false}) {
    const auto d = descriptionRegistre(bandeVide);
    ASSERT_FALSE(d->textesLongs.empty());
    ui::LignesEnregistrements compactes(d), entieres(test::gardeeEntiere(d));
    compactes.mesurerEnAjoutant(test::avancePolice());
    entieres.mesurerEnAjoutant(test::avancePolice());
    int n = 0;
    for (const std::string& slot : enregistrements) {
      ajouterLigneRegistre(compactes, ++n, slot.data());
      ajouterLigneRegistre(entieres, n, slot.data());
    }
    compactes.inverser();
    entieres.inverser();
    test::attendreMemesLignes(compactes, entieres, bandeVide ? "band empty when 0" : "band in digits");
    for (int c = 1; c < kColonnes; ++c)
      test::attendreMemesTris(
          compactes, entieres,
          [&d, c, t = std::vector<std::string>(kColonnes)](const char* o, const int* numeros) mutable {
            d->ecrire(o, numeros, t.data());
            return std::optional<std::string>(t[static_cast<std::size_t>(c)]);
          },
          "column " + std::to_string(c));
  }
}

// The register's rule writes every byte of a row itself (the row is not blanked first): a row added
// after rows of other bytes holds its own record's bytes alone, kept compact or whole.
TEST(ReglesSanitaire, ARowHoldsItsOwnRecordsBytesAfterRowsOfOtherBytes) {
  std::string plein = EnrMedic::disposition().encoderNeuf(exemple());
  for (const char* nom : {"NumNational", "Nom", "Lot", "DateInter", "Intervenant", "Objet", "NumOrdonnance",
                          "Analyses", "Observation", "DebutTraitement", "FinTraitement", "Rappel", "RemanenceLait",
                          "RemanenceViande", "TraitesEliminees"}) {
    const Champ<EnrMedic>& c = champ<EnrMedic>(nom);
    plein.replace(static_cast<std::size_t>(c.position), static_cast<std::size_t>(c.largeur),
                  static_cast<std::size_t>(c.largeur), '\xff');
  }
  for (const std::size_t k : {std::size_t{0}, std::size_t{2}, std::size_t{24}, std::size_t{25}})
    plein[k] = '\x7f';  // NumAnimal, Bande
  std::string vierge = EnrMedic::disposition().imageVierge();
  for (const bool bandeVide : {true, false}) {
    const auto d = descriptionRegistre(bandeVide);
    const auto o = static_cast<std::size_t>(d->octets);
    ui::LignesEnregistrements seule(d);
    ajouterLigneRegistre(seule, 9, vierge.data());
    const std::string attendue(seule.octetsDeRangee(0), o);
    for (const auto& description : {d, test::gardeeEntiere(d)}) {
      ui::LignesEnregistrements lignes(description);
      for (int n = 1; n <= 4; ++n) ajouterLigneRegistre(lignes, n, plein.data());
      ajouterLigneRegistre(lignes, 9, vierge.data());
      for (int n = 6; n <= 8; ++n) ajouterLigneRegistre(lignes, n, plein.data());
      EXPECT_EQ(std::string(lignes.octetsDeRangee(4), o), attendue) << bandeVide;
      EXPECT_EQ(lignes.textesLigne(4), seule.textesLigne(0)) << bandeVide;
    }
  }
}

}  // namespace
}  // namespace korvel::sanitaire
