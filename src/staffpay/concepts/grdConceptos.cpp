/*
 * Appends rows copied out of two picker windows to a six-column grid, and removes them again. Both
 * ways of adding check the company combo, open a picker with EmpresaActual, and pass that picker's
 * grid to CopiarConceptosSeleccionados, which skips type ids already listed. The type id and
 * template id travel in two zero-width columns, and the duplicate check and the deletion work from
 * those. Disenar must run before rows are added, because it creates the columns the copy writes
 * to.
 */
#include "grdConceptos.h"

#include <QComboBox>
#include <QPushButton>

#include "EdicionConceptos.h"
#include "SeleccionConceptos.h"
#include "frmSeleccionaPlantillaConcepto.h"
#include "frmSeleccionaTipoConcepto.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias.h"

// The grid, combo and buttons are handed in and kept as plain pointers, so their owner must keep
// them alive as long as this object is used. The grid itself is not touched until Disenar.
grdConceptos::grdConceptos(vaSpread* grilla, QComboBox* empresa, QPushButton* agregarConcepto, QPushButton* agregarPlantilla,
                           QPushButton* eliminar, QObject* padre)
    : QObject(padre), grd(grilla), cmdAgregarConcepto(agregarConcepto), cmdAgregarPlantilla(agregarPlantilla),
      cmdEliminar(eliminar), m_empresa(empresa)
{
    cmdAgregarConcepto->setToolTip(QStringLiteral("Agregar Tipos de Conceptos"));
    cmdAgregarPlantilla->setToolTip(QStringLiteral("Agregar Plantilla"));
    cmdEliminar->setToolTip(QStringLiteral("Eliminar Tipo de Concepto"));
    connect(cmdAgregarConcepto, &QPushButton::clicked, this, &grdConceptos::AgregarTiposConceptos);
    connect(cmdAgregarPlantilla, &QPushButton::clicked, this, &grdConceptos::AgregarPlantilla);
    connect(cmdEliminar, &QPushButton::clicked, this, &grdConceptos::EliminarConcepto);
}

void grdConceptos::Disenar()
{
    grd->SetMaxCols(6);
    grd->SetMaxRows(0);
    // Entry c - 1 describes column c, because the grid counts from 1 and row 0 is the header.
    // Width 0 keeps the two id columns out of view while their text can still be read.
    const std::pair<const char*, double> columnas[] = {{"", 1.5},       {"Descripción", 16.5}, {"Valor Kms", 9},
                                                       {"Valor Hs", 9}, {"ConceptoTipoID", 0}, {"", 0}};
    for (int c = 1; c <= 6; ++c) {
        grd->SetText(c, 0, QString::fromUtf8(columnas[c - 1].first));
        grd->SetColWidth(c, columnas[c - 1].second);
    }
    grd->Celdas(kColP, -1, kColP, -1).SetForeColor(Qt::red);
    grd->Celdas(kColValorKms, -1, kColValorHs, -1)
        .SetCellType(TipoCelda::Decimal)
        .SetTypeFloatDecimalPlaces(2)
        .SetTypeHAlign(AlineacionH::Centro);
}

void grdConceptos::Vaciar() { grd->SetMaxRows(0); }

// A blank entry chosen in the combo counts as no company, just like index -1. EmpresaActual is a
// separate value that is not examined here.
bool grdConceptos::HayEmpresa()
{
    if (m_empresa->currentIndex() >= 0 && !m_empresa->currentText().trimmed().isEmpty())
        return true;
    FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar una empresa"));
    if (m_empresa->isVisible())
        m_empresa->setFocus();
    return false;
}

// Compares trimmed text, not numbers, so "7" and "07" are different types.
bool grdConceptos::ExisteConcepto(const QString& tipoId) const
{
    for (int f = 1; f <= grd->MaxRows(); ++f)
        if (grd->GetText(kColTipoId, f).trimmed() == tipoId.trimmed())
            return true;
    return false;
}

void grdConceptos::Bloquear()
{
    if (grd->MaxRows() < 1)
        return;
    // Locks the whole block first and then reopens the two value columns; in the reverse order the
    // values would end up locked too.
    grd->Celdas(1, 1, 6, grd->MaxRows()).SetLock(true);
    grd->Celdas(kColValorKms, 1, kColValorHs, grd->MaxRows()).SetLock(false);
}

// Each row is checked against the grid as it stands at that moment, so repeats inside the source
// are dropped too. With types 3 and 5 listed and source rows 5, 8 and 8, only the first 8 is added
// and the grid ends with three rows.
void grdConceptos::CopiarConceptosSeleccionados(const vaSpread* origen, bool soloMarcadas, int colId, int colDescripcion,
                                                int colPorKms, int colValorKms, int colPorHs, int colValorHs,
                                                const QString& plantilla)
{
    // Concepts that belong to no template are open to editing whatever the flag says; the flag
    // matters only for template rows.
    const bool editable = plantilla.isEmpty() || PermiteModificarConceptosPlantilla;
    for (int f = 1; f <= origen->MaxRows(); ++f) {
        if (soloMarcadas && !origen->FilaSeleccionada(f))
            continue;
        const QString id = origen->GetText(colId, f).trimmed();
        if (ExisteConcepto(id))
            continue;
        const int fila = grd->MaxRows() + 1;
        grd->SetMaxRows(fila);
        grd->SetText(kColTipoId, fila, id);
        grd->SetText(kColDescripcion, fila, origen->GetText(colDescripcion, f).trimmed());
        // A value column of 0 means the source has none, and the amount starts as "0". The type
        // picker is used that way, while the template picker supplies real columns.
        SeleccionConceptos::CeldaValor(grd, kColValorKms, fila, SeleccionConceptos::ValorCelda(origen->GetText(colPorKms, f)) == 1,
                                       colValorKms > 0 ? origen->GetText(colValorKms, f) : QStringLiteral("0"), editable);
        SeleccionConceptos::CeldaValor(grd, kColValorHs, fila, SeleccionConceptos::ValorCelda(origen->GetText(colPorHs, f)) == 1,
                                       colValorHs > 0 ? origen->GetText(colValorHs, f) : QStringLiteral("0"), editable);
        grd->SetText(kColPlantilla, fila, plantilla);
        grd->SetText(kColP, fila, plantilla.isEmpty() ? QStringLiteral(" ") : QStringLiteral("P"));
    }
}

// Puts the cursor on the last row, preferring the hour value and falling back to the kilometre
// value when the hour cell is not editable. Locks are renewed first because Editable is asked
// afterwards.
void grdConceptos::SeleccionarUltimoValor()
{
    const int f = grd->MaxRows();
    if (f < 1)
        return;
    Bloquear();
    grd->SetActiveCell(grd->Editable(kColValorHs, f) ? kColValorHs : kColValorKms, f);
    grd->setFocus();
}

void grdConceptos::AgregarTiposConceptos()
{
    using P = frmSeleccionaTipoConcepto;
    if (!HayEmpresa())
        return;
    P* selector = EdicionConceptos::ElegirTipos(EmpresaActual, QString());
    if (!selector)
        return;
    if (P::Acepto()) {
        CopiarConceptosSeleccionados(selector->grd, true, P::m_lColID, P::m_lColDescripcion, P::m_lColPorKilometros, 0,
                                     P::m_lColPorHoras, 0, QString());
        // Unloaded only after the copy, which reads straight from the picker's grid.
        selector->Descargar();
        SeleccionarUltimoValor();
    }
    EdicionConceptos::IrAlFinal(grd);
    Bloquear();
}

void grdConceptos::AgregarPlantilla()
{
    using P = frmSeleccionaPlantillaConcepto;
    if (!HayEmpresa())
        return;
    P* selector = EdicionConceptos::ElegirPlantilla(EmpresaActual, QString());
    if (!selector)
        return;
    if (P::Acepto()) {
        // The whole template is checked before any row is copied, so a refusal leaves the grid as
        // it was. If the template holds types 4 and 9 and 9 is listed, 4 is not added either.
        for (int f = 1; f <= selector->grd->MaxRows(); ++f)
            if (ExisteConcepto(selector->grd->GetText(P::m_lColID, f))) {
                FuncionesVarias::MostrarMensaje(QStringLiteral("Algunos de los conceptos asociados a la plantilla ya fueron asignados al conductor.\n"
                                                               "Para asignar la plantilla elimine los valores duplicados."));
                selector->Descargar();
                return;
            }
        CopiarConceptosSeleccionados(selector->grd, false, P::m_lColID, P::m_lColDescripcion, P::m_lColPorKilometros,
                                     P::m_lColValorKms, P::m_lColPorHoras, P::m_lColValorHs, selector->PlantillaID.trimmed());
        selector->Descargar();
        SeleccionarUltimoValor();
    }
    EdicionConceptos::IrAlFinal(grd);
    Bloquear();
}

void grdConceptos::EliminarConcepto()
{
    if (!HayEmpresa())
        return;
    const int fila = grd->ActiveRow();
    if (grd->MaxRows() < 1 || fila < 1 || fila > grd->MaxRows()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Seleccione una fila para eliminar"));
        return;
    }
    const QString plantilla = grd->GetText(kColPlantilla, fila).trimmed();
    if (!plantilla.isEmpty() && !PermiteModificarConceptosPlantilla) {
        if (!EdicionConceptos::QuitarPlantillaEntera(grd))
            return;
        // Runs from the bottom because deleting a row moves the later ones up. Going down with
        // matches in rows 2 and 3, deleting 2 would bring 3 into its position and the next step
        // would miss it.
        for (int f = grd->MaxRows(); f >= 1; --f)
            if (grd->GetText(kColPlantilla, f).trimmed() == plantilla)
                grd->DeleteRows(f, 1);
        return;
    }
    // Reached for a concept without a template, or for any row when template values may be
    // changed; just the active row goes.
    grd->DeleteRows(fila, 1);
}

#include "moc_grdConceptos.cpp"
