#include "LignesRegistre.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "Codec.h"
#include "Conversions.h"
#include "Dates.h"
#include "LignesEnregistrements.h"
#include "Texte.h"

namespace korvel::registre {
namespace {

// Blank bytes kept before a row made whole, so that a field's last 16 bytes can be read at once
// whatever its place, and after it, so that a text can be copied 16 bytes at a time.
constexpr std::size_t kMarge = 16;

// The start of the first 16-byte boundary at `p` or after it.
char* aligne(char* p) { return p + ((kMarge - reinterpret_cast<std::uintptr_t>(p) % kMarge) % kMarge); }

// The end of the text of field [debut, fin) of a row (its last byte that is not a blank, plus
// one; `debut` when it is blank), found as the grids trim a stored field.
inline std::size_t finTexte(const char* rangee, std::size_t debut, std::size_t fin) {
  return debut + ui::mesure::entreBlancs(rangee + debut, fin - debut).fin;
}

constexpr char kBlancs[17] = "                ";

// Copies n bytes 16 at a time: up to 15 bytes past the end of each are read and written.
void copierParBlocs(char* destination, const char* source, std::size_t n) {
  for (std::size_t i = 0; i < n; i += 16) std::memcpy(destination + i, source + i, 16);
}

}  // namespace

LignesRegistre::LignesRegistre(Cellules cellules, std::string dateDuJour, StockageLignes recyclage)
    : cellules_(cellules),
      dateDuJour_(std::move(dateDuJour)),
      identite_(lectureRegistre().identite),
      genea_(lectureRegistre().genea),
      sortie_(lectureRegistre().sortie),
      stockage_(std::move(recyclage)),
      animal_{EnrIdentite::disposition().vierge(), EnrGenea::disposition().vierge(),
              EnrSortie::disposition().vierge()} {
  largeurRangee_ = identite_.longueur() + genea_.longueur() + sortie_.longueur();
  rangeeEnCours_.assign(static_cast<std::size_t>(largeurRangee_) + 3 * kMarge, ' ');
  // Every text field a row shows is followed for the column widths, and kept without its blanks.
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
  // The other bytes of a row, kept as they are.
  std::vector<std::pair<int, int>> textes;
  for (const Suivi& s : suivis_) {
    textes.emplace_back(s.position, s.position + s.largeur);
    largeurTextes_ += static_cast<std::size_t>(s.largeur);
  }
  std::sort(textes.begin(), textes.end());
  int debut = 0;
  for (const auto& [d, f] : textes) {
    if (d > debut) segments_.emplace_back(debut, d);
    debut = std::max(debut, f);
  }
  if (largeurRangee_ > debut) segments_.emplace_back(debut, largeurRangee_);
  for (const auto& [d, f] : segments_) tailleSegments_ += static_cast<std::size_t>(f - d);
  pasFixe_ = tailleSegments_ + suivis_.size();
  std::size_t depuis = 0;
  for (const auto& [d, f] : segments_) {
    pieces_.push_back({d, f - d, -1, static_cast<int>(depuis)});
    depuis += static_cast<std::size_t>(f - d);
  }
  for (std::size_t k = 0; k < suivis_.size(); ++k)
    pieces_.push_back({suivis_[k].position, suivis_[k].largeur, static_cast<int>(k), 0});
  std::sort(pieces_.begin(), pieces_.end(), [](const Piece& a, const Piece& b) { return a.position < b.position; });
  plein_.assign(static_cast<std::size_t>(largeurRangee_) + kMarge, ' ');
  comparaison_.assign(static_cast<std::size_t>(largeurRangee_), ' ');
}

bool LignesRegistre::memesOctets(int rangee, const char* identite, const char* genea, const char* sortie) const {
  if (rangee < 0 || rangee >= lignesGardees()) return false;
  // The row the records would give, compared with the row made again from the bytes kept.
  char* ligne = comparaison_.data();
  identite_.copier(identite, ligne);
  genea_.copier(genea, ligne + identite_.longueur());
  sortie_.copier(sortie, ligne + identite_.longueur() + genea_.longueur());
  refaire(rangee, plein_.data());
  return std::memcmp(ligne, plein_.data(), static_cast<std::size_t>(largeurRangee_)) == 0;
}

void LignesRegistre::refaire(int rangee, char* octets) const {
  // The pieces in the order of their places: what is written past the end of one (16 bytes at a
  // time) is written again by the next.
  const char* f = fixe(rangee);
  const unsigned char* l = longueurs(rangee);
  const char* t = textes(rangee);
  for (const Piece& p : pieces_) {
    char* o = octets + p.position;
    if (p.champ < 0) {
      for (int i = 0; i < p.largeur; i += 8) std::memcpy(o + i, f + p.depuis + i, 8);
      continue;
    }
    const std::size_t n = l[p.champ];
    copierParBlocs(o, t, n);
    t += n;
    for (auto i = static_cast<int>(n); i < p.largeur; i += 16) std::memcpy(o + i, kBlancs, 16);
  }
}

void LignesRegistre::marquerCachees(const std::vector<char>& montrees) const {
  if (!mesure_) return;
  for (std::size_t k = 0; k < suivis_.size(); ++k)
    if (const int r = mesure_->rangees[k]; r >= 0 && !montrees[static_cast<std::size_t>(r)]) mesure_->aMesurer[k] = 1;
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
  if (!aRevoir.empty())
    for (int r = 0; r < nombre; ++r) {
      if (!montrees[static_cast<std::size_t>(r)]) continue;
      const unsigned char* l = longueurs(r);
      for (std::size_t k : aRevoir)
        if (l[k] > suivis_[k].plusLong) {
          suivis_[k].plusLong = l[k];
          suivis_[k].rangee = r;
        }
    }
  bandeMax_ = 0;
  for (int r : ordre) bandeMax_ = std::max<int>(bandeMax_, bandes_[static_cast<std::size_t>(r)]);
  ordonner(std::move(ordre));
}

void LignesRegistre::reserver(int lignes) {
  const auto n = static_cast<std::size_t>(std::max(0, lignes));
  // The fixed parts, and room for texts filling their fields (only the pages written are used).
  if (const std::size_t voulu = n * pasFixe_ + kMarge; voulu > stockage_.capacite) {
    auto nouveau = std::make_unique_for_overwrite<char[]>(voulu);
    if (const std::size_t utilises = numerosRangees_.size() * pasFixe_; utilises > 0)
      std::memcpy(nouveau.get(), stockage_.octets.get(), utilises);
    stockage_.octets = std::move(nouveau);
    stockage_.capacite = voulu;
  }
  if (const std::size_t voulu = n * largeurTextes_ + kMarge; voulu > stockage_.capaciteTextes) {
    auto nouveau = std::make_unique_for_overwrite<char[]>(voulu);
    if (textesUtilises_ > 0) std::memcpy(nouveau.get(), stockage_.textes.get(), textesUtilises_);
    stockage_.textes = std::move(nouveau);
    stockage_.capaciteTextes = voulu;
  }
}

void LignesRegistre::mesurerEnAjoutant(std::function<qreal(char16_t)> avance) {
  if (!avance || !numerosRangees_.empty()) return;
  mesure_ = nouvelleMesure(std::move(avance));
  std::fill(mesure_->aMesurer.begin(), mesure_->aMesurer.end(), 0);
  mesureEnAjoutant_ = true;
}

std::unique_ptr<LignesRegistre::MesurePixels> LignesRegistre::nouvelleMesure(
    std::function<qreal(char16_t)> avance) const {
  auto m = std::make_unique<MesurePixels>();
  m->avance = std::move(avance);
  m->avances64.fill(kInconnue);
  m->largeurs.assign(suivis_.size(), 0);
  m->rangees.assign(suivis_.size(), -1);
  m->aMesurer.assign(suivis_.size(), 1);
  return m;
}

bool LignesRegistre::memesAvances(const MesurePixels& m, const std::function<qreal(char16_t)>& avance) {
  const auto& caracteres = caracteresCp1252();
  for (std::size_t b = 0; b < m.avances64.size(); ++b)
    if (m.avances64[b] != kInconnue &&
        std::clamp<long long>(std::llround(avance(caracteres[b]) * 64), -std::numeric_limits<std::int32_t>::max(),
                              std::numeric_limits<std::int32_t>::max()) !=
            m.avances64[b])
      return false;
  return true;
}

std::int64_t LignesRegistre::largeur64(MesurePixels& m, const unsigned char* p, std::size_t n,
                                       const std::function<qreal(char16_t)>& avance) {
  if (m.parTable)
    if (const std::int32_t l = ui::mesure::somme64(p, n, m.avances64.data()); l >= 0) return l;
  // A byte met for the first time (its width unknown makes the sum negative).
  for (std::size_t i = 0; i < n; ++i)
    if (std::int32_t& a = m.avances64[p[i]]; a == kInconnue) {
      const long long l = std::llround(avance(caracteresCp1252()[p[i]]) * 64);
      if (l < 0 || l > kPlusLarge64) m.parTable = false;
      a = static_cast<std::int32_t>(std::clamp<long long>(l, -std::numeric_limits<std::int32_t>::max(),
                                                          std::numeric_limits<std::int32_t>::max()));
    }
  if (!m.parTable) {
    std::int64_t l = 0;
    for (std::size_t i = 0; i < n; ++i) l += m.avances64[p[i]];
    return l;
  }
  return ui::mesure::somme64(p, n, m.avances64.data());
}

void LignesRegistre::ajouter(int n, const char* identite, const char* genea, const char* sortie) {
  const int r = static_cast<int>(numerosRangees_.size());
  if (stockage_.capacite < (static_cast<std::size_t>(r) + 1) * pasFixe_ + kMarge ||
      stockage_.capaciteTextes < textesUtilises_ + largeurTextes_ + kMarge)
    reserver(std::max(2 * r, 64));
  // The row is made whole in a buffer of its own; its bytes other than texts, and its texts
  // without their padding blanks, are kept.
  char* rangee = aligne(rangeeEnCours_.data() + kMarge);
  identite_.copier(identite, rangee);
  genea_.copier(genea, rangee + identite_.longueur());
  sortie_.copier(sortie, rangee + identite_.longueur() + genea_.longueur());
  numerosRangees_.push_back(n);
  debutsTextes_.push_back(static_cast<std::uint32_t>(textesUtilises_));
  char* f = fixe(r);
  for (const auto& [debut, fin] : segments_) {
    // Numbers and the bytes between fields, a few each: 8 at a time, the next ones overwritten.
    for (int i = debut; i < fin; i += 8) std::memcpy(f + (i - debut), rangee + i, 8);
    f += fin - debut;
  }
  // Rows added once the measure stopped following them: measured again when asked.
  if (mesure_ && !mesureEnAjoutant_) mesure_.reset();
  MesurePixels* m = mesureEnAjoutant_ ? mesure_.get() : nullptr;
  const std::int32_t* avances = m && m->parTable ? m->avances64.data() : nullptr;
  std::int64_t* largeurs = m ? m->largeurs.data() : nullptr;
  auto* l = reinterpret_cast<unsigned char*>(f);
  char* const textes = stockage_.textes.get() + textesUtilises_;
  char* t = textes;
  Suivi* const suivis = suivis_.data();
  const std::size_t champs = suivis_.size();
  for (std::size_t k = 0; k < champs; ++k) {
    Suivi& s = suivis[k];
    const auto debut = static_cast<std::size_t>(s.position);
    const std::size_t taille = finTexte(rangee, debut, debut + static_cast<std::size_t>(s.largeur)) - debut;
    l[k] = static_cast<unsigned char>(taille);
    if (taille == 0) continue;  // an empty field: neither the longest nor the widest
    copierParBlocs(t, rangee + debut, taille);
    // The first met of the longest, and of the widest while the rows are measured as they come.
    if (static_cast<int>(taille) > s.plusLong) {
      s.plusLong = static_cast<int>(taille);
      s.rangee = r;
    }
    if (m) {
      const auto* texte = reinterpret_cast<const unsigned char*>(rangee + debut);
      std::int64_t largeur = avances ? ui::mesure::somme64(texte, taille, avances) : -1;
      if (largeur < 0) {
        largeur = largeur64(*m, texte, taille, m->avance);
        avances = m->parTable ? m->avances64.data() : nullptr;
      }
      if (largeur > largeurs[k]) {
        largeurs[k] = largeur;
        m->rangees[k] = r;
      }
    }
    t += taille;
  }
  textesUtilises_ += static_cast<std::size_t>(t - textes);
  if (positionBande_ >= 0) {
    const int bande = entier16(rangee + positionBande_);
    bandeMax_ = std::max(bandeMax_, bande < 0 ? -bande : bande);
    bandes_.push_back(static_cast<std::uint16_t>(bande < 0 ? -bande : bande));
  } else {
    bandes_.push_back(0);
  }
}

void LignesRegistre::ordonner(std::vector<int> ordre) {
  ordre_ = std::move(ordre);
  numerosAffiches_.clear();
  numerosAffiches_.reserve(ordre_.size());
  for (int r : ordre_) numerosAffiches_.push_back(numerosRangees_[static_cast<std::size_t>(r)]);
  // The widths measured hold but for the fields whose widest row is no longer shown.
  if (mesure_) {
    std::vector<char> montrees(numerosRangees_.size(), 0);
    for (int r : ordre_) montrees[static_cast<std::size_t>(r)] = 1;
    marquerCachees(montrees);
  }
  mesureEnAjoutant_ = false;
  plusLarges_.reset();
  plusLargesPixels_.reset();
}

void LignesRegistre::inverser() {
  std::vector<int> ordre(numerosRangees_.size());
  for (std::size_t i = 0; i < ordre.size(); ++i) ordre[i] = static_cast<int>(ordre.size() - 1 - i);
  ordonner(std::move(ordre));
}

void LignesRegistre::decoder(int rangee, Ligne& l) const {
  // The whole row again: its fixed part, its texts with their padding blanks.
  char* octets = plein_.data();
  refaire(rangee, octets);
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
      if (s.rangee >= 0 && std::find(rangees.begin(), rangees.end(), s.rangee) == rangees.end())
        rangees.push_back(s.rangee);
    for (int r : rangees) ajouterCellules(r, t);
    // The cells a row's rules compute: the widest each can be.
    t[0] << QString::number(*std::max_element(numerosAffiches_.begin(), numerosAffiches_.end()));
    t[2] << QStringLiteral("%1").arg(bandeMax_, 2, 10, QChar(u'0'));
    t[13] << QStringLiteral("Engraissement") << QStringLiteral("Repro");
    t[27] << q(texteAge(179)) << q(texteAge(static_cast<long>(999 * 30.5)));
  }
  return (*plusLarges_)[static_cast<std::size_t>(colonne)];
}

QStringList LignesRegistre::textesLesPlusLargesEnPixels(int colonne,
                                                        const std::function<qreal(char16_t)>& avance) const {
  QStringList t = textesLesPlusLarges(colonne);
  if (colonne < 0 || colonne >= kColonnes || numerosAffiches_.empty()) return t;
  // The widths measured hold while the characters met are as wide.
  if (!mesure_ || !memesAvances(*mesure_, avance)) {
    mesure_ = nouvelleMesure(avance);
    mesureEnAjoutant_ = false;
    plusLargesPixels_.reset();
  }
  MesurePixels& m = *mesure_;
  std::vector<char> champs(suivis_.size(), 0);
  bool aMesurer = false;
  for (std::size_t k = 0; k < suivis_.size(); ++k)
    if (m.aMesurer[k]) {
      champs[k] = 1;
      aMesurer = true;
      m.largeurs[k] = 0;
      m.rangees[k] = -1;
      m.aMesurer[k] = 0;
    }
  if (aMesurer) {
    plusLargesPixels_.reset();
    // Each of those fields' widest text over the kept texts of every row shown, in the order the
    // rows were added.
    const int nombre = lignesGardees();
    std::vector<char> montrees(static_cast<std::size_t>(nombre), 0);
    for (int r : ordre_) montrees[static_cast<std::size_t>(r)] = 1;
    for (int r = 0; r < nombre; ++r) {
      if (!montrees[static_cast<std::size_t>(r)]) continue;
      const unsigned char* l = longueurs(r);
      const auto* texte = reinterpret_cast<const unsigned char*>(textes(r));
      for (std::size_t k = 0; k < suivis_.size(); texte += l[k], ++k) {
        if (!champs[k]) continue;
        if (const std::int64_t largeur = largeur64(m, texte, l[k], avance); largeur > m.largeurs[k]) {
          m.largeurs[k] = largeur;
          m.rangees[k] = r;
        }
      }
    }
  }
  if (!plusLargesPixels_) {
    plusLargesPixels_ = std::make_unique<std::array<QStringList, kColonnes>>();
    std::vector<int> rangees = m.rangees;
    std::sort(rangees.begin(), rangees.end());
    rangees.erase(std::unique(rangees.begin(), rangees.end()), rangees.end());
    for (int r : rangees)
      if (r >= 0) ajouterCellules(r, *plusLargesPixels_);
  }
  t += (*plusLargesPixels_)[static_cast<std::size_t>(colonne)];
  return t;
}

}  // namespace korvel::registre
