#include "LignesRegistre.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "Codec.h"
#include "Conversions.h"
#include "Dates.h"
#include "Texte.h"

namespace korvel::registre {
namespace {

// Rows start on a cache line and take whole lines, so that they can be written to memory without
// being read first (see ecrireStockage).
constexpr std::size_t kLigneCache = 64;
// A text field this wide (a remark) is kept apart, without its padding blanks: most remarks are
// empty, and the rows are then half as long.
constexpr int kTexteLong = 100;

// Marks in `nonBlancs` (one bit per byte) the bytes of a row that are not blanks.
void marquerNonBlancs(const char* rangee, std::size_t taille, std::uint64_t* nonBlancs) {
#if defined(__SSE2__)
  const __m128i blancs = _mm_set1_epi8(' ');
  for (std::size_t i = 0; i < taille; i += 64) {
    std::uint64_t mot = 0;
    for (std::size_t k = 0; k < 64; k += 16) {
      const __m128i v = _mm_load_si128(reinterpret_cast<const __m128i*>(rangee + i + k));
      const auto m = static_cast<std::uint16_t>(~_mm_movemask_epi8(_mm_cmpeq_epi8(v, blancs)));
      mot |= static_cast<std::uint64_t>(m) << k;
    }
    nonBlancs[i / 64] = mot;
  }
#else
  for (std::size_t i = 0; i < taille; i += 64) {
    std::uint64_t mot = 0;
    for (std::size_t k = 0; k < 64; ++k)
      if (rangee[i + k] != ' ') mot |= std::uint64_t{1} << k;
    nonBlancs[i / 64] = mot;
  }
#endif
}

// Copies a row made in a small buffer (which the processor's cache holds) to its place in the
// storage. 32,767 rows are written once and read back only when shown, so they are written
// straight to memory, neither read into the cache first nor pushing the files' pieces out of it.
void ecrireStockage(char* destination, const char* rangee, std::size_t taille) {
#if defined(__SSE2__)
  for (std::size_t i = 0; i < taille; i += 16)
    _mm_stream_si128(reinterpret_cast<__m128i*>(destination + i),
                     _mm_load_si128(reinterpret_cast<const __m128i*>(rangee + i)));
#else
  std::memcpy(destination, rangee, taille);
#endif
}

// The start of the first cache line at `p` or after it.
char* aligne(char* p) { return p + ((kLigneCache - reinterpret_cast<std::uintptr_t>(p) % kLigneCache) % kLigneCache); }

// The end of a text that ends at byte `fin` of a row at the latest, not looking below `auMoins`
// (which is returned when nothing lies beyond it), from the row's bit map of bytes that are not
// blanks.
std::size_t finTexte(const std::uint64_t* nonBlancs, std::size_t fin, std::size_t auMoins) {
  while (fin > auMoins) {
    const std::size_t mot = (fin - 1) / 64;
    const std::size_t bas = std::max(auMoins, mot * 64);
    // The bits of this word from `bas` to `fin`.
    std::uint64_t bits = nonBlancs[mot];
    const std::size_t hautBit = fin - mot * 64;  // 1..64
    if (hautBit < 64) bits &= (std::uint64_t{1} << hautBit) - 1;
    bits &= ~((std::uint64_t{1} << (bas - mot * 64)) - 1);
    if (bits) return mot * 64 + 64 - static_cast<std::size_t>(__builtin_clzll(bits));
    fin = bas;
  }
  return auMoins;
}

}  // namespace

LignesRegistre::LignesRegistre(Cellules cellules, std::string dateDuJour, StockageLignes recyclage)
    : cellules_(cellules),
      dateDuJour_(std::move(dateDuJour)),
      identite_(lectureRegistre().identite),
      genea_(lectureRegistre().genea),
      sortie_(lectureRegistre().sortie),
      stockage_(std::move(recyclage)),
      animal_{EnrIdentite::disposition().vierge(), EnrGenea::disposition().vierge(), EnrSortie::disposition().vierge()} {
  largeurRangee_ = identite_.longueur() + genea_.longueur() + sortie_.longueur();
  const std::size_t pasEntier = (static_cast<std::size_t>(largeurRangee_) + kLigneCache - 1) / kLigneCache * kLigneCache;
  rangeeEnCours_.assign(pasEntier + kLigneCache, ' ');
  nonBlancs_.assign(pasEntier / 64, 0);
  audela_.assign(pasEntier / 64, 0);
  // Every text field a row shows is followed for the column widths.
  const int debutGenea = identite_.longueur(), debutSortie = debutGenea + genea_.longueur();
  for (const auto& c : identite_.disposition().champs())
    if (c.nature == Nature::Texte) suivis_.push_back({c.position, c.largeur});
  for (const auto& c : genea_.disposition().champs())
    if (c.nature == Nature::Bloc)
      for (const auto& s : EnrAscendant::disposition().champs())
        if (s.nature == Nature::Texte) suivis_.push_back({debutGenea + c.position + s.position, s.largeur});
  for (const auto& c : sortie_.disposition().champs())
    if (c.nature == Nature::Texte) suivis_.push_back({debutSortie + c.position, c.largeur});
  if (const auto* b = identite_.disposition().champ("Bande")) positionBande_ = b->position;
  calculerAudela();
  // The remarks kept apart, and the parts of a row stored with it.
  for (const Suivi& s : suivis_)
    if (s.largeur >= kTexteLong) longs_.emplace_back(s.position, s.largeur);
  std::sort(longs_.begin(), longs_.end());
  int debut = 0, compacte = 0;
  for (const auto& [position, largeur] : longs_) {
    if (position > debut) segments_.emplace_back(debut, position);
    compacte += position - debut;
    debut = position + largeur;
  }
  if (largeurRangee_ > debut) segments_.emplace_back(debut, largeurRangee_);
  compacte += largeurRangee_ - debut;
  pasRangee_ = (static_cast<std::size_t>(compacte) + kLigneCache - 1) / kLigneCache * kLigneCache;
  compacteEnCours_.assign(pasRangee_ + kLigneCache, ' ');
  plein_.assign(static_cast<std::size_t>(largeurRangee_), ' ');
  comparaison_.assign(static_cast<std::size_t>(largeurRangee_), ' ');
  placerSuivis();
}

void LignesRegistre::placerSuivis() {
  placesSuivis_.assign(suivis_.size(), -1);
  apartSuivis_.assign(suivis_.size(), -1);
  for (std::size_t k = 0; k < suivis_.size(); ++k) {
    const Suivi& s = suivis_[k];
    const auto l = std::find(longs_.begin(), longs_.end(), std::pair<int, int>{s.position, s.largeur});
    if (l != longs_.end()) {
      apartSuivis_[k] = static_cast<int>(l - longs_.begin());
      continue;
    }
    int stockes = 0;
    for (const auto& [debut, fin] : segments_) {
      if (s.position >= debut && s.position + s.largeur <= fin) {
        placesSuivis_[k] = stockes + s.position - debut;
        break;
      }
      stockes += fin - debut;
    }
  }
}

std::string_view LignesRegistre::texteSuivi(std::size_t k, int r) const {
  if (apartSuivis_[k] >= 0) {
    const RefTexte& ref = refLong(r, static_cast<std::size_t>(apartSuivis_[k]));
    return {arene_.data() + ref.debut, ref.taille};
  }
  if (placesSuivis_[k] < 0) return {};
  const char* p = debutStockage() + static_cast<std::size_t>(r) * pasRangee_ + placesSuivis_[k];
  return {p, finSansBlancs(std::string_view(p, static_cast<std::size_t>(suivis_[k].largeur)))};
}

bool LignesRegistre::memesOctets(int rangee, const char* identite, const char* genea, const char* sortie) const {
  if (rangee < 0 || rangee >= lignesGardees()) return false;
  // The row the records would give, compared with its stored parts and its remarks.
  char* ligne = comparaison_.data();
  identite_.copier(identite, ligne);
  genea_.copier(genea, ligne + identite_.longueur());
  sortie_.copier(sortie, ligne + identite_.longueur() + genea_.longueur());
  const char* compacte = debutStockage() + static_cast<std::size_t>(rangee) * pasRangee_;
  for (const auto& [debut, fin] : segments_) {
    if (std::memcmp(ligne + debut, compacte, static_cast<std::size_t>(fin - debut)) != 0) return false;
    compacte += fin - debut;
  }
  for (std::size_t k = 0; k < longs_.size(); ++k) {
    const auto& [position, largeur] = longs_[k];
    const RefTexte& ref = refLong(rangee, k);
    if (std::memcmp(ligne + position, arene_.data() + ref.debut, ref.taille) != 0) return false;
    // Blanks past the text: the row's bytes there compared with themselves one blank further.
    const std::size_t reste = static_cast<std::size_t>(largeur) - ref.taille;
    const char* apres = ligne + position + ref.taille;
    if (reste > 0 && (apres[0] != ' ' || std::memcmp(apres, apres + 1, reste - 1) != 0)) return false;
  }
  return true;
}

void LignesRegistre::montrer(Cellules cellules, std::vector<int> ordre) {
  cellules_ = cellules;
  std::vector<char> montrees(numerosRangees_.size(), 0);
  for (int r : ordre) montrees[static_cast<std::size_t>(r)] = 1;
  const auto partie = [&](int r) { return r >= 0 && !montrees[static_cast<std::size_t>(r)]; };
  // The longest text of a field whose row no longer shows: found again among the rows shown, the
  // first met of the longest, as while the rows were added.
  std::vector<std::size_t> aRevoir;
  for (std::size_t k = 0; k < suivis_.size(); ++k)
    if (partie(suivis_[k].rangee)) {
      aRevoir.push_back(k);
      suivis_[k].plusLong = 0;
      suivis_[k].rangee = -1;
    }
  const int nombre = lignesGardees();
  if (!aRevoir.empty()) {
    for (int r = 0; r < nombre; ++r) {
      if (!montrees[static_cast<std::size_t>(r)]) continue;
      for (std::size_t k : aRevoir)
        if (const auto l = static_cast<int>(texteSuivi(k, r).size()); l > suivis_[k].plusLong) {
          suivis_[k].plusLong = l;
          suivis_[k].rangee = r;
        }
    }
    calculerAudela();
  }
  if (mesure_)
    for (std::size_t k = 0; k < suivis_.size(); ++k)
      if (partie(mesure_->rangees[k])) mesure_->aMesurer[k] = 1;
  bandeMax_ = 0;
  for (int r : ordre) bandeMax_ = std::max<int>(bandeMax_, bandes_[static_cast<std::size_t>(r)]);
  auto mesure = std::move(mesure_);
  ordonner(std::move(ordre));
  mesure_ = std::move(mesure);
}

char* LignesRegistre::debutStockage() const {
  // The first cache line inside the storage.
  return aligne(stockage_.octets.get());
}

void LignesRegistre::reserver(int lignes) {
  const std::size_t voulu = static_cast<std::size_t>(std::max(0, lignes)) * pasRangee_ + kLigneCache;
  if (voulu <= stockage_.capacite) return;
  StockageLignes nouveau{std::make_unique_for_overwrite<char[]>(voulu), voulu};
  const std::size_t utilises = numerosRangees_.size() * pasRangee_;
  char* ancien = utilises > 0 ? debutStockage() : nullptr;
  std::swap(stockage_, nouveau);
#if defined(__SSE2__)
  _mm_sfence();  // the rows written straight to memory are there before they are copied
#endif
  if (ancien) std::memcpy(debutStockage(), ancien, utilises);
}

void LignesRegistre::ajouter(int n, const char* identite, const char* genea, const char* sortie) {
  const std::size_t utilises = numerosRangees_.size() * pasRangee_;
  if (stockage_.capacite < utilises + pasRangee_ + kLigneCache)
    reserver(static_cast<int>(std::max<std::size_t>(2 * numerosRangees_.size(), 64)));
  // The row is made whole in a buffer of its own, aligned on a cache line; its remarks go apart
  // and the rest to the storage.
  char* rangee = aligne(rangeeEnCours_.data());
  identite_.copier(identite, rangee);
  genea_.copier(genea, rangee + identite_.longueur());
  sortie_.copier(sortie, rangee + identite_.longueur() + genea_.longueur());
  const int r = static_cast<int>(numerosRangees_.size());
  numerosRangees_.push_back(n);
  marquerNonBlancs(rangee, nonBlancs_.size() * 64, nonBlancs_.data());
  for (const auto& [position, largeur] : longs_) {
    const auto debut = static_cast<std::size_t>(position);
    const std::size_t fin = finTexte(nonBlancs_.data(), debut + static_cast<std::size_t>(largeur), debut);
    longs_refs_.push_back({static_cast<std::uint32_t>(arene_.size()), static_cast<std::uint32_t>(fin - debut)});
    arene_.append(rangee + debut, fin - debut);
  }
  char* compacte = aligne(compacteEnCours_.data());
  char* c = compacte;
  for (const auto& [debut, fin] : segments_) {
    std::memcpy(c, rangee + debut, static_cast<std::size_t>(fin - debut));
    c += fin - debut;
  }
  ecrireStockage(debutStockage() + utilises, compacte, pasRangee_);
  // Most rows lengthen no field's longest text: one look at the bytes past those texts tells.
  std::uint64_t audela = 0;
  for (std::size_t m = 0; m < nonBlancs_.size(); ++m) audela |= nonBlancs_[m] & audela_[m];
  if (audela == 0) return finAjout(rangee);
  bool allonge = false;
  for (Suivi& s : suivis_) {
    const auto debut = static_cast<std::size_t>(s.position);
    const std::size_t fin =
        finTexte(nonBlancs_.data(), debut + static_cast<std::size_t>(s.largeur), debut + static_cast<std::size_t>(s.plusLong));
    if (fin > debut + static_cast<std::size_t>(s.plusLong)) {
      s.plusLong = static_cast<int>(fin - debut);
      s.rangee = r;
      allonge = true;
    }
  }
  if (allonge) calculerAudela();
  finAjout(rangee);
}

void LignesRegistre::calculerAudela() {
  std::fill(audela_.begin(), audela_.end(), 0);
  for (const Suivi& s : suivis_)
    for (int o = s.position + s.plusLong; o < s.position + s.largeur; ++o)
      audela_[static_cast<std::size_t>(o) / 64] |= std::uint64_t{1} << (static_cast<std::size_t>(o) % 64);
}

void LignesRegistre::finAjout(const char* rangee) {
  if (positionBande_ >= 0) {
    const int bande = entier16(rangee + positionBande_);
    bandeMax_ = std::max(bandeMax_, bande < 0 ? -bande : bande);
    bandes_.push_back(static_cast<std::uint16_t>(bande < 0 ? -bande : bande));
  } else {
    bandes_.push_back(0);
  }
}

void LignesRegistre::ordonner(std::vector<int> ordre) {
#if defined(__SSE2__)
  _mm_sfence();  // the rows written straight to memory are all there before they are read
#endif
  ordre_ = std::move(ordre);
  mesure_.reset();
  numerosAffiches_.clear();
  numerosAffiches_.reserve(ordre_.size());
  for (int r : ordre_) numerosAffiches_.push_back(numerosRangees_[static_cast<std::size_t>(r)]);
  plusLarges_.reset();
  plusLargesPixels_.reset();
}

void LignesRegistre::inverser() {
  std::vector<int> ordre(numerosRangees_.size());
  for (std::size_t i = 0; i < ordre.size(); ++i) ordre[i] = static_cast<int>(ordre.size() - 1 - i);
  ordonner(std::move(ordre));
}

void LignesRegistre::decoder(int rangee, Ligne& l) const {
  // The whole row again: its stored parts, its remarks with their padding blanks.
  const char* compacte = debutStockage() + static_cast<std::size_t>(rangee) * pasRangee_;
  char* octets = plein_.data();
  for (const auto& [debut, fin] : segments_) {
    std::memcpy(octets + debut, compacte, static_cast<std::size_t>(fin - debut));
    compacte += fin - debut;
  }
  for (std::size_t k = 0; k < longs_.size(); ++k) {
    const auto& [position, largeur] = longs_[k];
    const RefTexte& ref = refLong(rangee, k);
    std::memcpy(octets + position, arene_.data() + ref.debut, ref.taille);
    std::memset(octets + position + ref.taille, ' ', static_cast<std::size_t>(largeur) - ref.taille);
  }
  identite_.decoder(octets, animal_.identite);
  genea_.decoder(octets + identite_.longueur(), animal_.genea);
  sortie_.decoder(octets + identite_.longueur() + genea_.longueur(), animal_.sortie);
  const int n = numerosRangees_[static_cast<std::size_t>(rangee)];
  if (cellules_ == Cellules::Recharge)
    ecrireLigneRecharge(animal_, n, dateDuJour_, l);
  else
    ecrireLigneTri(animal_, n, dateDuJour_, l);
}

void LignesRegistre::ajouterCellules(int rangee, std::array<QStringList, kColonnes>& cellules) const {
  decoder(rangee, ligne_);
  for (int c = 0; c < kColonnes; ++c)
    if (const auto& texte = ligne_[static_cast<std::size_t>(c)]; !texte.empty())
      cellules[static_cast<std::size_t>(c)] << q(texte);
}

void LignesRegistre::ecrireLigne(int i, QString* cellules, int colonnes) const {
  if (i < 0 || i >= lignes()) return;
  decoder(ordre_[static_cast<std::size_t>(i)], ligne_);
  for (int c = 0; c < colonnes && c < kColonnes; ++c) cellules[c] = q(ligne_[static_cast<std::size_t>(c)]);
}

QString LignesRegistre::cellule(int i, int colonne) const {
  if (i < 0 || i >= lignes()) return {};
  // The record number, which every sort and every command reads on each row, without the row.
  if (colonne == 0) return QString::number(numerosAffiches_[static_cast<std::size_t>(i)]);
  return SourceLignes::cellule(i, colonne);
}

QStringList LignesRegistre::textesLesPlusLarges(int colonne) const {
  if (colonne < 0 || colonne >= kColonnes || numerosAffiches_.empty()) return {};
  if (!plusLarges_) {
    plusLarges_ = std::make_unique<std::array<QStringList, kColonnes>>();
    auto& t = *plusLarges_;
    // The rows holding the longest text of some field, whole.
    std::vector<int> rangees;
    for (const Suivi& s : suivis_)
      if (s.rangee >= 0 && std::find(rangees.begin(), rangees.end(), s.rangee) == rangees.end()) rangees.push_back(s.rangee);
    for (int r : rangees) ajouterCellules(r, t);
    // The cells a row's rules compute: the widest each can be.
    t[0] << QString::number(*std::max_element(numerosAffiches_.begin(), numerosAffiches_.end()));
    t[2] << QStringLiteral("%1").arg(bandeMax_, 2, 10, QChar(u'0'));
    t[13] << QStringLiteral("Engraissement") << QStringLiteral("Repro");
    t[27] << q(texteAge(179)) << q(texteAge(static_cast<long>(999 * 30.5)));
  }
  return (*plusLarges_)[static_cast<std::size_t>(colonne)];
}

QStringList LignesRegistre::textesLesPlusLargesEnPixels(int colonne, const std::function<qreal(char16_t)>& avance) const {
  QStringList t = textesLesPlusLarges(colonne);
  if (colonne < 0 || colonne >= kColonnes || numerosAffiches_.empty()) return t;
  std::array<qreal, 256> avances;
  const auto& caracteres = caracteresCp1252();
  for (std::size_t b = 0; b < avances.size(); ++b) avances[b] = avance(caracteres[b]);
  if (!plusLargesPixels_ || avances != avancesPixels_) {
    avancesPixels_ = avances;
    // The widths in 64ths of a pixel, the unit the font's advances come in: sums of whole
    // numbers, quicker than of reals.
    std::array<std::int32_t, 256> avances64;
    for (std::size_t b = 0; b < avances.size(); ++b) avances64[b] = static_cast<std::int32_t>(std::llround(avances[b] * 64));
    plusLargesPixels_ = std::make_unique<std::array<QStringList, kColonnes>>();
    // Every field measured, or (same character widths) those whose widest row no longer shows.
    if (!mesure_ || mesure_->avances != avances) {
      mesure_ = std::make_unique<MesurePixels>();
      mesure_->avances = avances;
      mesure_->largeurs.assign(suivis_.size(), 0);
      mesure_->rangees.assign(suivis_.size(), -1);
      mesure_->aMesurer.assign(suivis_.size(), 1);
    }
    std::vector<std::int32_t>& largeurs = mesure_->largeurs;
    std::vector<int>& rangeesChamps = mesure_->rangees;
    std::vector<std::size_t> champs;
    for (std::size_t k = 0; k < suivis_.size(); ++k)
      if (mesure_->aMesurer[k]) {
        champs.push_back(k);
        largeurs[k] = 0;
        rangeesChamps[k] = -1;
        mesure_->aMesurer[k] = 0;
      }
    // Each of those fields' widest text: the sum of its characters' widths, read in the kept bytes
    // of every row shown (a remark among the texts kept apart, the other fields at their place in
    // the stored part of the row, within the longest text met in that field).
    const int nombre = champs.empty() ? 0 : static_cast<int>(numerosRangees_.size());
    std::vector<char> montrees(static_cast<std::size_t>(nombre), 0);
    for (int r : ordre_)
      if (r < nombre) montrees[static_cast<std::size_t>(r)] = 1;
    // A text of n characters is at most n times the widest character wide: a field whose longest
    // text cannot pass its widest width so far is not looked at, nor a text too short to pass it.
    const std::int64_t plusLargeAvance = *std::max_element(avances64.begin(), avances64.end());
    std::vector<std::int64_t> bornes(suivis_.size(), 0);
    for (std::size_t k : champs) bornes[k] = suivis_[k].plusLong * plusLargeAvance;
    const char* stockage = debutStockage();
    for (int r = 0; r < nombre; ++r) {
      if (!montrees[static_cast<std::size_t>(r)]) continue;
      const auto* rangee = reinterpret_cast<const unsigned char*>(stockage + static_cast<std::size_t>(r) * pasRangee_);
      for (std::size_t k : champs) {
        if (bornes[k] <= largeurs[k]) continue;
        const unsigned char* p = nullptr;
        int fin = 0;
        if (apartSuivis_[k] >= 0) {
          const RefTexte& ref = refLong(r, static_cast<std::size_t>(apartSuivis_[k]));
          p = reinterpret_cast<const unsigned char*>(arene_.data()) + ref.debut;
          fin = static_cast<int>(ref.taille);
        } else if (placesSuivis_[k] >= 0) {
          p = rangee + placesSuivis_[k];
          fin = suivis_[k].plusLong;
        }
        // The padding blanks left out.
        const std::string_view texte(reinterpret_cast<const char*>(p), static_cast<std::size_t>(fin));
        fin = static_cast<int>(finSansBlancs(texte));
        if (fin * plusLargeAvance <= largeurs[k]) continue;
        std::int32_t l0 = 0, l1 = 0;
        int i = 0;
        for (; i + 1 < fin; i += 2) {
          l0 += avances64[p[i]];
          l1 += avances64[p[i + 1]];
        }
        if (i < fin) l0 += avances64[p[i]];
        const std::int32_t l = l0 + l1;
        if (l > largeurs[k]) {
          largeurs[k] = l;
          rangeesChamps[k] = r;
        }
      }
    }
    std::vector<int> rangees = rangeesChamps;
    std::sort(rangees.begin(), rangees.end());
    rangees.erase(std::unique(rangees.begin(), rangees.end()), rangees.end());
    for (int r : rangees)
      if (r >= 0) ajouterCellules(r, *plusLargesPixels_);
  }
  t += (*plusLargesPixels_)[static_cast<std::size_t>(colonne)];
  return t;
}

}  // namespace korvel::registre
