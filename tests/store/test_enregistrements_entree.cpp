// Layouts of the records the animal entry reads and writes besides the animal files: the weighings,
// the address-book cards and the lots.
#include <gtest/gtest.h>

#include "Dispositions.h"
#include "DossierTemporaire.h"
#include "EnrLot.h"
#include "EnrTiers.h"
#include "EnrViande.h"
#include "FichierEnregistrements.h"
#include "Fichiers.h"

namespace korvel {
namespace {

using test::DossierTemporaire;
using test::octets;
using test::position;
using test::verifierDisposition;

// Pins the on-disk shape of three fixed-width record types: first the total lengths and chosen
// field offsets as the layout tables give them, then the real bytes of one weighing written
// through FichierEnregistrements and read back. The bytes are checked as well as the values
// because a width changed in the table moves the fields after it, while a write and a read through
// the same wrong table would still agree.
TEST(DispositionEntree, LayoutTablesAreContiguous) {
  verifierDisposition<EnrViande>(824, 824);
  verifierDisposition<EnrTiers>(568, 568);
  verifierDisposition<EnrLot>(398, 398);
}

TEST(DispositionEntree, FieldsSitAtTheirOffsets) {
  // The offsets the entry sheets rely on.
  EXPECT_EQ(position<EnrViande>("Ordre"), 24);
  EXPECT_EQ(position<EnrViande>("Categorie"), 44);
  EXPECT_EQ(position<EnrViande>("Niveau"), 164);
  EXPECT_EQ(position<EnrViande>("DatePesee"), 386);
  EXPECT_EQ(position<EnrViande>("AgeMoyen"), 396);
  EXPECT_EQ(position<EnrViande>("NbAnimaux"), 418);
  EXPECT_EQ(position<EnrViande>("PoidsIndividuel"), 420);
  EXPECT_EQ(position<EnrViande>("Observation"), 470);
  EXPECT_EQ(position<EnrViande>("DateEstimee"), 710);
  // The last field of the record: 40 characters from 784 end exactly at the record length, 824.
  EXPECT_EQ(position<EnrViande>("ReserveLong2"), 784);
  EXPECT_EQ(position<EnrTiers>("Libelle"), 2);
  EXPECT_EQ(position<EnrTiers>("Reference"), 42);
  EXPECT_EQ(position<EnrTiers>("Obs"), 268);
  EXPECT_EQ(position<EnrLot>("NumLot"), 4);
  EXPECT_EQ(position<EnrLot>("NomLot"), 6);
  EXPECT_EQ(position<EnrLot>("Localisation1"), 46);
  EXPECT_EQ(position<EnrLot>("Localisation2"), 86);
  EXPECT_EQ(position<EnrLot>("Du"), 126);
  EXPECT_EQ(position<EnrLot>("Observation"), 146);
}

TEST(DispositionEntree, AWeighingIsWrittenAndReadBack) {
  DossierTemporaire dossier;
  ASSERT_TRUE(creerDossier("\\Production"));
  EnrViande v = EnrViande::disposition().vierge();
  v.NumEnr = 2;
  v.NumNational = "FR_123_456_78901";
  v.AgeMoyen = 1;
  v.NbAnimaux = 1;
  v.PoidsNaissance = v.PoidsTotal = v.PoidsIndividuel = "4.5";
  v.DatePesee = "07/03/2009";
  v.ReserveLong2 = "fin";
  const FichierEnregistrements<EnrViande> f("\\Production\\Viande.fic");
  ASSERT_TRUE(f.ecrire(2, v));
  const std::string b = octets("\\Production\\Viande.fic");
  // Record n starts at (n - 1) * 824, so writing record 2 into a new file leaves slot 1 as a gap
  // and makes the file 1648 bytes long.
  ASSERT_EQ(b.size(), 2u * 824);
  const std::string s = b.substr(824);
  // Numbers take two bytes, low byte first. The length is passed to std::string because the zero
  // byte would otherwise end the literal.
  EXPECT_EQ(s.substr(0, 2), std::string("\x02\x00", 2));
  EXPECT_EQ(s.substr(2, 20), "FR_123_456_78901    ");
  EXPECT_EQ(s.substr(386, 10), "07/03/2009");
  EXPECT_EQ(s.substr(396, 2), std::string("\x01\x00", 2));
  EXPECT_EQ(s.substr(398, 10), "4.5       ");
  EXPECT_EQ(s.substr(418, 2), std::string("\x01\x00", 2));
  EXPECT_EQ(s.substr(784, 40), "fin" + std::string(37, ' '));
  const EnrViande relu = f.lire(2);
  EXPECT_EQ(relu.NumNational, "FR_123_456_78901");
  EXPECT_EQ(relu.PoidsIndividuel, "4.5");
  EXPECT_EQ(relu.ReserveLong2, "fin");
}

}  // namespace
}  // namespace korvel
