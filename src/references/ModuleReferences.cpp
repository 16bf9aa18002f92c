/*
 * Ties each reference window's registry name to a lambda that builds it, so that a window can be
 * opened by name without its class being known. No window is created here: the factories are only
 * handed to the registry. Some windows have a class of their own; others share one class and
 * differ by a record that the factory passes to the constructor.
 */
#include "ModuleReferences.h"

#include "CarnetAdresses.h"
#include "PropAnim.h"
#include "PropAnimBoucles.h"
#include "PropAnimCateg.h"
#include "PropAnimCodifiee.h"
#include "PropAnimLots.h"
#include "PropAnimPlan.h"
#include "PropAnimRepro.h"
#include "PropAnimReproFormat.h"
#include "PropAnimViande.h"
#include "PropExpl.h"
#include "PropExplAdmin.h"
#include "PropExplAnim.h"
#include "PropExplCultures.h"
#include "PropExplParc.h"
#include "PropExplParcCultures.h"
#include "PropSanit.h"
#include "PropSanitAdministration.h"
#include "PropSanitListes.h"
#include "PropSanitMedicaments.h"
#include "AnnuaireFenetres.h"
#include "NomsFenetres.h"

namespace korvel::references {

// Has to run before a window is opened by name: PropAnim, for one, reaches its nine editors
// through their registry names alone.
void enregistrerFenetres() {
  // The farm settings.
  ui::enregistrerFenetre(ui::noms::kPropExpl, [] { return new PropExpl; });
  ui::enregistrerFenetre(ui::noms::kPropExplAdmin, [] { return new PropExplAdmin; });
  ui::enregistrerFenetre(ui::noms::kPropExplAnim, [] { return new PropExplAnim; });
  ui::enregistrerFenetre(ui::noms::kPropExplCultures, [] { return new PropExplCultures; });
  ui::enregistrerFenetre(ui::noms::kPropExplParc, [] { return new PropExplParc; });
  ui::enregistrerFenetre(ui::noms::kPropExplBat, [] { return new PropExplBat; });
  ui::enregistrerFenetre(ui::noms::kPropExplParcCultures, [] { return new PropExplParc_Cultures; });
  // The animal reference lists.
  ui::enregistrerFenetre(ui::noms::kPropAnimLots, [] { return new PropAnimLots; });
  // The factory keeps a reference to the table's own element and reads it after this loop has
  // ended, so membresCodifies() has to return a table that stays in place, not a container by
  // value.
  for (const MembreCodifie& m : membresCodifies())
    ui::enregistrerFenetre(QString::fromUtf8(m.nom), [&m] { return new PropAnimCodifiee(m); });
  ui::enregistrerFenetre(ui::noms::kPropAnimCateg, [] { return new PropAnimCateg; });
  ui::enregistrerFenetre(ui::noms::kPropAnimViande, [] { return new PropAnimViande; });
  ui::enregistrerFenetre(ui::noms::kPropAnimPlan, [] { return new PropAnimPlan; });
  ui::enregistrerFenetre(ui::noms::kPropAnimRaces, [] { return new PropAnimRaces; });
  ui::enregistrerFenetre(ui::noms::kPropAnimBoucles, [] { return new PropAnimBoucles; });
  ui::enregistrerFenetre(ui::noms::kPropAnim, [] { return new PropAnim; });
  // The breeding-stock registers and their identification-number dialogs.
  for (const RegistreReproducteurs* r : {&registreBrebis(), &registreBeliers()}) {
    // Here r is captured by value, since the pointer itself ends with the loop; the register it
    // points to has to outlive the factory.
    ui::enregistrerFenetre(QString::fromUtf8(r->nom), [r] { return new PropAnimRepro(*r); });
    ui::enregistrerFenetre(QString::fromUtf8(r->dialogue), [r] { return new PropAnimReproFormat(*r); });
  }
  // The address book.
  enregistrerCarnetAdresses();
  // The health reference lists.
  ui::enregistrerFenetre(ui::noms::kPropSanit, [] { return new PropSanit; });
  for (const MembreSanitaire& m : membresSanitaires())
    ui::enregistrerFenetre(QString::fromUtf8(m.nom), [&m] { return new PropSanitListe(m); });
  ui::enregistrerFenetre(ui::noms::kPropSanitAdministration, [] { return new PropSanitAdministration; });
  ui::enregistrerFenetre(ui::noms::kPropSanitMedicaments, [] { return new PropSanitMedicaments; });
  // The class registered above without an argument serves again, this time with a description for
  // each plan.
  for (const DescriptionPlan& p : plansSanitaires())
    ui::enregistrerFenetre(QString::fromUtf8(p.nom), [&p] { return new PropAnimPlan(p); });
}

}  // namespace korvel::references
