#pragma once
// "Ident_Pesée", the weighing sheet of a litter: the lambs of the lambing the consultation sheet
// handed it ("Pesées de la portée"), weighed together. It shows the litter's lot, ewe and rank, its
// age today, its number of lambs and birth weight, the reference growth at that age, the litter's
// earlier weighings (newest first) and a chart of the litter against the reference; the breeder
// types the total weight and gets the figures and estimates of every weighing sheet. "Enregistrer"
// files one weighing of the litter as it was handed, whatever the consultation sheet shows since.
#include <optional>

#include "FeuillePesee.h"
#include "PeseePortee.h"

namespace korvel::carriere {

class Ident_Pesee : public ui::FeuillePesee, public ui::ReceveurPortee {
  Q_OBJECT
 public:
  explicit Ident_Pesee(QWidget* parent = nullptr);

  void chargement() override;
  // A litter handed while the sheet is open: the same ewe and rank leave the sheet as it stands,
  // another litter builds it again.
  void peserPortee(const ui::PorteePesee& portee) override;
  // "Enregistrer": one weighing of the litter. Refused without a litter.
  void EnregistrerPesee() override;

  // The litter the sheet weighs; none when it was opened without one.
  const std::optional<ui::PorteePesee>& portee() const { return portee_; }

 protected:
  ui::SujetPesee lireSujet() override;
  LignePesee ligne(int n, const EnrViande& v) const override;
  SeriesCroissance series(const std::vector<PointReference>& points,
                                      const std::vector<PeseeListee>& pesees) const override;

 private:
  std::optional<ui::PorteePesee> portee_;
};

}  // namespace korvel::carriere
