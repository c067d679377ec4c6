/*
 * Keeps the pending state of each concept row in a flag column between the edit and the save:
 * MarcarCambiada and QuitarFila set the flag, and Asentar settles it once the row has been
 * written. The rest serves the windows around that grid: pickers that are handed back to the
 * caller after being shown, the busy state, and input helpers.
 */
#include "EdicionConceptos.h"

#include <QApplication>
#include <QLineEdit>
#include <QProgressBar>

#include "frmSeleccionaPlantillaConcepto.h"
#include "frmSeleccionaTipoConcepto.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/TeclasVb.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias.h"
#include "ui/NEEDED1.h"

namespace EdicionConceptos {

// "I" stays as it is, because an edited new row must still be inserted, and "D" stays because a
// removed row must still be deleted.
void MarcarCambiada(vaSpread* grilla, int colFlag, int fila)
{
    const QString flag = grilla->GetText(colFlag, fila);
    if (flag.isEmpty() || flag == QLatin1String("U"))
        grilla->SetText(colFlag, fila, QStringLiteral("U"));
}

void QuitarFila(vaSpread* grilla, int colFlag, int fila)
{
    if (grilla->GetText(colFlag, fila) == QLatin1String("I")) {
        grilla->DeleteRows(fila, 1);
        return;
    }
    grilla->SetText(colFlag, fila, QStringLiteral("D"));
    grilla->SetRowHidden(fila, true);
    const int col = std::max(grilla->ActiveCol(), 1);
    // The search goes down first and then up. With five rows, row 3 removed and row 4 already
    // hidden, the cursor lands on 5; if 5 is hidden too, it lands on 2. With no visible row left
    // the active cell does not move.
    for (int f = fila + 1; f <= grilla->MaxRows(); ++f)
        if (!grilla->RowHidden(f)) {
            grilla->SetActiveCell(col, f);
            return;
        }
    for (int f = fila - 1; f >= 1; --f)
        if (!grilla->RowHidden(f)) {
            grilla->SetActiveCell(col, f);
            return;
        }
}

// fila is stepped back because the rows below move up: after row 3 is deleted fila is 2, and the
// caller's next increment reaches the old row 4, now row 3. A loop going down the grid must
// therefore read MaxRows again on each pass.
void Asentar(vaSpread* grilla, int colFlag, int& fila)
{
    const QString flag = grilla->GetText(colFlag, fila);
    if (flag == QLatin1String("D")) {
        grilla->DeleteRows(fila, 1);
        --fila;
    } else if (!flag.isEmpty()) {
        grilla->SetText(colFlag, fila, QString());
    }
}

bool QuitarPlantillaEntera(QWidget* ventana)
{
    // Any answer other than No counts as agreement.
    return Plataforma::MsgBox(QStringLiteral("El concepto seleccionado fue cargado desde una plantilla.\n"
                                             "Si elimina este concepto se eliminarán todos los conceptos de la plantilla.\n\n"
                                             "¿Desea continuar?"),
                              vb::vbExclamation | vb::vbYesNo, QStringLiteral("Atención"), ventana)
           != vb::vbNo;
}

// An empty picker is unloaded here and never shown. Otherwise the caller receives the window
// itself and reads the choice from it, so it must test for nullptr first.
frmSeleccionaTipoConcepto* ElegirTipos(const QString& empresa, const QString& fecha)
{
    auto* selector = Ventana::Instancia<frmSeleccionaTipoConcepto>();
    selector->Empresa = empresa;
    selector->Fecha = fecha;
    selector->OmitirVencidos = false;
    selector->CargarGrilla();
    if (selector->grd->MaxRows() == 0) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay Tipos de Conceptos para seleccionar"));
        selector->Descargar();
        return nullptr;
    }
    Plataforma::MostrarModal(selector);
    return selector;
}

frmSeleccionaPlantillaConcepto* ElegirPlantilla(const QString& empresa, const QString& fecha)
{
    auto* selector = Ventana::Instancia<frmSeleccionaPlantillaConcepto>();
    selector->Empresa = empresa;
    selector->Fecha = fecha;
    selector->CargarPlantillas();
    if (selector->grdPlantillas->MaxRows() == 0) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay Plantillas de Conceptos para seleccionar"));
        selector->Descargar();
        return nullptr;
    }
    // Reached only when there is at least one template, so the concept list has something to refer
    // to.
    selector->CargarGrillaTiposDeConceptos(0);
    Plataforma::MostrarModal(selector);
    return selector;
}

void IrAlFinal(vaSpread* grilla)
{
    if (grilla->MaxRows() > 0)
        grilla->SetActiveCell(std::max(grilla->ActiveCol(), 1), grilla->MaxRows());
}

void Ocupado(QWidget* ventana, QWidget* botones, QProgressBar* prg, bool ocupado, int total)
{
    botones->setVisible(!ocupado);
    prg->setVisible(ocupado);
    if (ocupado) {
        // A QProgressBar with range 0 to 0 shows an endless busy animation, so a total of 0 is
        // raised to 1.
        prg->setRange(0, std::max(total, 1));
        prg->setValue(0);
        // Qt stacks override cursors: each call with ocupado true needs one with false, on failure
        // paths too, or the wait cursor stays.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // repaint draws at once, so the bar shows even if the caller's work keeps the event loop
        // waiting.
        ventana->repaint();
    } else {
        QApplication::restoreOverrideCursor();
    }
}

bool Falla(const QString& texto, QWidget* foco)
{
    FuncionesVarias::MostrarMensaje(texto);
    if (foco->isVisible())
        foco->setFocus();
    return false;
}

void Mayusculas(CuadroCombo* combo)
{
    // A zeroed key code drops the typed letter and the capital is inserted in its place, at the
    // cursor and over any selected text. Keys that have no different capital pass through
    // untouched, as does a combo without a line edit.
    QObject::connect(combo, &CuadroCombo::KeyPress, combo, [combo](int* codigo) {
        const int mayuscula = NEEDED1::TeclaMayuscula(*codigo);
        if (mayuscula == *codigo || !combo->lineEdit())
            return;
        *codigo = 0;
        combo->lineEdit()->insert(Plataforma::CaracterAnsiVb(mayuscula));
    });
}

} // namespace EdicionConceptos
