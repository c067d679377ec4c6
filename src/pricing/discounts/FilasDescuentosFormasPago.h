#pragma once
// The discount and payment-form rows of a save batch: one row call per chosen
// row of the discount grid (Sel, Tipo) and of the payment-form grid (Sel,
// Forma, Desc, Acum), appended in grid order before the batch's applying call.

#include <QString>

class LoteLlamadas;
class vaSpread;

namespace FilasDescuentosFormasPago {

// Appends Descuentos_Servicios_Tmp_Alta for each row whose Sel is "1".
void AgregarDescuentos(LoteLlamadas& lote, const vaSpread* grilla, const QString& empresa);
// Appends FormasPagos_Servicios_Tmp_Alta for each row whose Sel is "1";
// Desc and Acum go as the grid holds them.
void AgregarFormasPago(LoteLlamadas& lote, const vaSpread* grilla, const QString& empresa);

} // namespace FilasDescuentosFormasPago
