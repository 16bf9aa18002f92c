// The append of one record to a counted file: the record at the count plus one, then the count;
// a full file refused; a record whose count cannot be rewritten taken back, the file left byte for
// byte as it was, whatever it held at that place.
#include <gtest/gtest.h>

#include <filesystem>

#include "AjoutEnregistrement.h"
#include "DossierTemporaire.h"
#include "PlansEssai.h"
#include "EnrAgenda.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;
using test::octets;
using test::poser;

using test::entree;
using test::slot;

TEST(AjoutEnregistrement, WritesTheRecordAtTheCountPlusOneThenTheCount) {
  test::DossierTemporaire dossier;
  poser("\\Agendas\\Agenda.fic", slot(1, "a") + slot(2, "b"));
  poser("\\Agendas\\CourAgenda.fic", "2\r\n");
  int numero = 0;
  ASSERT_TRUE(ajouterEnregistrement<EnrAgenda>(compteurs::Agenda, [](int n) { return entree(n, "c"); }, numero));
  EXPECT_EQ(numero, 3);
  EXPECT_EQ(octets("\\Agendas\\Agenda.fic"), slot(1, "a") + slot(2, "b") + slot(3, "c"));
  EXPECT_EQ(octets("\\Agendas\\CourAgenda.fic"), "3\r\n");
}

TEST(AjoutEnregistrement, AFullFileIsRefusedWithNothingWritten) {
  test::DossierTemporaire dossier;
  poser("\\Agendas\\Agenda.fic", slot(1, "a"));
  poser("\\Agendas\\CourAgenda.fic", "32767\r\n");
  int numero = 7;
  const Resultat r = ajouterEnregistrement<EnrAgenda>(compteurs::Agenda, [](int n) { return entree(n, "c"); }, numero);
  EXPECT_FALSE(r);
  EXPECT_NE(r.message.find("plein"), std::string::npos) << r.message;
  EXPECT_EQ(numero, 0);
  EXPECT_EQ(octets("\\Agendas\\Agenda.fic"), slot(1, "a"));
  EXPECT_EQ(octets("\\Agendas\\CourAgenda.fic"), "32767\r\n");
}

TEST(AjoutEnregistrement, ARecordThatCannotBeWrittenLeavesTheCount) {
  test::DossierTemporaire dossier;
  poser("\\Agendas\\CourAgenda.fic", "0\r\n");
  fs::create_directories(fs::path("Agendas") / "Agenda.fic");
  int numero = 0;
  const Resultat r = ajouterEnregistrement<EnrAgenda>(compteurs::Agenda, [](int n) { return entree(n, "c"); }, numero);
  EXPECT_FALSE(r);
  EXPECT_NE(r.message.find("\\Agendas\\Agenda.fic"), std::string::npos) << r.message;
  EXPECT_EQ(octets("\\Agendas\\CourAgenda.fic"), "0\r\n");
}

TEST(AjoutEnregistrement, ARecordWhoseCountCannotBeRewrittenIsTakenBack) {
  struct Cas {
    const char* nom;
    std::string fichier;  // the record file before the save
  };
  const Cas cas[] = {
      {"an empty file", ""},
      {"two records", slot(1, "a") + slot(2, "b")},
      {"a file ending in the middle of a record", slot(1, "a") + std::string(100, 'z')},
  };
  for (const Cas& k : cas) {
    test::DossierTemporaire dossier;
    poser("\\Agendas\\Agenda.fic", k.fichier);
    // A folder holding a file stands where the count file should be rewritten.
    fs::create_directories(fs::path("Agendas") / "CourAgenda.fic" / "occupé");
    int numero = 0;
    const Resultat r = ajouterEnregistrement<EnrAgenda>(compteurs::Agenda, [](int n) { return entree(n, "c"); }, numero);
    EXPECT_FALSE(r) << k.nom;
    EXPECT_NE(r.message.find("\\Agendas\\CourAgenda.fic"), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("retiré"), std::string::npos) << r.message;
    EXPECT_EQ(numero, 0) << k.nom;
    EXPECT_EQ(octets("\\Agendas\\Agenda.fic"), k.fichier) << k.nom;
  }
}

}  // namespace
}  // namespace korvel
