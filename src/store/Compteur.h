#pragma once
// Count files: a text file holding the number of the last record used in its record file.
// A new record takes that number plus one, read at the moment the record is written. In the record
// folders (\Identite, \Production, \Sanitaire, \Agendas) a count found behind its file never
// sends a new record into a slot already written: the number is then taken past the file's last
// record. Under \Propos a count is followed as it stands (some are set back to 0 on purpose, and
// their records overwritten by the next entries).
#include <string_view>

#include "Resultat.h"

namespace korvel {

struct Compteur {
  std::string_view chemin;   // the count file, "\Agendas\CourAgenda.fic"
  std::string_view fichier;  // the record file it counts, "\Agendas\Agenda.fic"
  int longueur = 0;          // record length of that file
};

// The number the count file holds. A missing count file, or one holding no usable number, reads
// as the number of whole records in its record file.
int lireCompteur(const Compteur& c);

// The last record a reader visits: the count, never past the whole records its file holds (a
// count ahead of a short file names no record beyond its end).
int dernierEnregistrement(const Compteur& c);

// Rewrites the count file with `n`. An append calls it once its record is written, never before.
Resultat ecrireCompteur(const Compteur& c, int n);

// The same, unless the count file already holds `n` or a later number: a save completed after a
// failure never sets a count back. (A sound append writes exactly what ecrireCompteur writes.)
Resultat avancerCompteur(const Compteur& c, int n);

// The number the next record gets: the count + 1; in the record folders, when the count is behind
// the file, the number after its last slot (a slot begun counts), for the animals' count after the
// longest of Identites.fic, Etat.fic, Généa.fic and Sorties.fic, whose record n all belong to
// animal n. Refused with "Le fichier ... est plein ..." when the file cannot hold it.
Resultat prochainNumero(const Compteur& c, int& numero);

// The first of `combien` numbers taken together for records written one after the other
// (`premier` to `premier + combien - 1`), refused as a whole when the last does not fit.
Resultat prochainsNumeros(const Compteur& c, int combien, int& premier);

// The number of the last slot written (whole or begun) in the counted file, or in the longest of
// the files numbered with it; 0 when they are empty or missing.
int dernierSlotEcrit(const Compteur& c);

// Every count file of the data tree.
namespace compteurs {
inline constexpr Compteur Agenda{"\\Agendas\\CourAgenda.fic", "\\Agendas\\Agenda.fic", 274};
inline constexpr Compteur Identites{"\\Identite\\CourIdentites.fic", "\\Identite\\Identites.fic", 1288};
inline constexpr Compteur AnimLots{"\\Identite\\CourAnimLots.fic", "\\Identite\\AnimLots.fic", 215};
inline constexpr Compteur Lots{"\\Identite\\CourLots.fic", "\\Identite\\Lots.fic", 398};
inline constexpr Compteur MvtLots{"\\Identite\\CourMvtLots.fic", "\\Identite\\MvtLots.fic", 398};
inline constexpr Compteur Portees{"\\Identite\\CourPortees.fic", "\\Identite\\Portées.fic", 529};
inline constexpr Compteur RotCultures{"\\Identite\\CourRotCultures.fic", "\\Identite\\RotCultures.fic", 368};
inline constexpr Compteur Viande{"\\Production\\CourViande.fic", "\\Production\\Viande.fic", 824};
inline constexpr Compteur Lait{"\\Production\\CourLait.fic", "\\Production\\Lait.fic", 716};
inline constexpr Compteur Lacta{"\\Production\\CourLacta.fic", "\\Production\\Lacta.fic", 86};
inline constexpr Compteur Perf{"\\Production\\CourPerf.fic", "\\Production\\Performances.fic", 390};
inline constexpr Compteur Medic{"\\Sanitaire\\CourMedic.fic", "\\Sanitaire\\Medic.fic", 788};
inline constexpr Compteur Ordo{"\\Sanitaire\\CourOrdo.fic", "\\Sanitaire\\OrdoMedic.fic", 746};
inline constexpr Compteur ProvOrdo{"\\Sanitaire\\CourProvOrdo.fic", "\\Sanitaire\\ProvOrdo.fic", 746};
inline constexpr Compteur Repro{"\\Sanitaire\\CourRepro.fic", "\\Sanitaire\\Repro.fic", 652};
inline constexpr Compteur Batiments{"\\Sanitaire\\TotBat.fic", "\\Sanitaire\\Batiments.fic", 352};
inline constexpr Compteur TiersFournAnim{"\\Propos\\Admin\\PropTiersFournAnim.fic", "\\Propos\\Admin\\PropFournAnim.fic", 568};
inline constexpr Compteur TiersCliAnim{"\\Propos\\Admin\\PropTiersCliAnim.fic", "\\Propos\\Admin\\PropCliAnim.fic", 568};
inline constexpr Compteur TiersSanit{"\\Propos\\Admin\\PropTiersSanit.fic", "\\Propos\\Admin\\PropSanit.fic", 568};
inline constexpr Compteur TiersFournAlim{"\\Propos\\Admin\\PropTiersFournAlim.fic", "\\Propos\\Admin\\PropFournAlim.fic", 568};
inline constexpr Compteur TiersFournDiv{"\\Propos\\Admin\\PropTiersFournDiv.fic", "\\Propos\\Admin\\PropFournDiv.fic", 568};
inline constexpr Compteur TiersAdmin{"\\Propos\\Admin\\PropTiersAdmin.fic", "\\Propos\\Admin\\PropTiers.fic", 568};
inline constexpr Compteur TiersDiv{"\\Propos\\Admin\\PropTiersDiv.fic", "\\Propos\\Admin\\PropDiv.fic", 568};
inline constexpr Compteur ExplBat{"\\Propos\\Admin\\PropExplBat.fic", "\\Propos\\Admin\\PropBat.fic", 568};
inline constexpr Compteur ExplParcelles{"\\Propos\\Admin\\PropExplParcelles.fic", "\\Propos\\Admin\\PropParcelles.fic", 568};
inline constexpr Compteur ReproFem{"\\Propos\\Animaux\\PropAnimReproFem.fic", "\\Propos\\Animaux\\PropReproFem.fic", 2067};
inline constexpr Compteur ReproMales{"\\Propos\\Animaux\\PropAnimReproMâles.fic", "\\Propos\\Animaux\\PropReproMâles.fic", 2067};
inline constexpr Compteur SanitMedic{"\\Propos\\Sanitaire\\PropSanitMedic.fic", "\\Propos\\Sanitaire\\PropMedic.fic", 696};
}  // namespace compteurs

}  // namespace korvel
