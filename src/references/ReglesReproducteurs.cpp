/*
 * Turns what a ewe or ram sheet shows into a record, and describes how the two registers differ. A
 * save is checked in a fixed order, identification then rank, before any field is filled, so the
 * first refusal gives the message. The choice of a display format works apart from this, on masks
 * alone.
 */
#include "ReglesReproducteurs.h"

#include "BoiteMasquee.h"
#include "Champs.h"
#include "Suppression.h"
#include "Texte.h"
#include "NomsFenetres.h"

namespace korvel::references {

const RegistreReproducteurs& registreBrebis() {
  static const RegistreReproducteurs r{ui::noms::kPropAnimReproFem, "Trevane - Korvel - Liste des Brebis", 540, 2430,
                                       compteurs::ReproFem, ui::noms::kPropAnimReproFemFormat, 3120, 2280};
  return r;
}

const RegistreReproducteurs& registreBeliers() {
  static const RegistreReproducteurs r{ui::noms::kPropAnimReproMales, "Trevane - Korvel - Liste des Béliers", 45, 1875,
                                       compteurs::ReproMales, ui::noms::kPropAnimReproMalesFormat, 3130, 2160};
  return r;
}

bool identificationEnregistrable(std::string_view numero) {
  // The mark is looked for after trimming, so leading blanks do not hide it. Four characters are
  // refused, five pass unless they begin with the mark.
  const std::string n = rogner(numero);
  return n.size() >= 5 && n.substr(0, kMarqueSupprime.size()) != kMarqueSupprime;
}

Resultat construireReproducteur(const SaisieReproducteur& s, EnrReproducteur& enr) {
  if (!identificationEnregistrable(s.numNational)) return Resultat::echec(ui::kMessageNumeroIncorrect.toStdString());
  const auto rang = entierArrondi(s.genealogie.rang);
  if (!rang) return Resultat::echec(ui::messageRangIncorrect().toStdString());
  // Filled apart and moved into enr at the very end, so a refusal leaves the caller's record as it
  // was.
  EnrReproducteur r = EnrReproducteur::disposition().vierge();
  r.NumNational = s.numNational;
  r.CodePays = s.codePays;
  r.Complement = s.complement;
  r.Race = s.race;
  r.Inscrit = s.inscrit ? 1 : 0;
  r.Origine = s.origine;
  for (std::size_t k = 0; k < ui::kPositions; ++k)
    r.Ascendant[k] = ui::ascendantDeSaisie(s.genealogie.positions[k]);
  r.RangPortee = *rang;
  r.Observation = observationStockee(s.genealogie.observation);
  enr = std::move(r);
  return Resultat::reussite();
}

int formatPourAfficher(const QString& masque, const QString& numero) {
  // The mask in place is tried first, so a number it takes never changes format; one that both
  // other masks take gets 0.
  if (ui::texteConforme(masque, numero)) return -1;
  for (int f = 0; f < 2; ++f)
    if (ui::texteConforme(*ui::masqueFormatNumero(f), numero)) return f;
  return 2;
}

}  // namespace korvel::references
