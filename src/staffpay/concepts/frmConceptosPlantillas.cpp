/*
 * Sets up the list of concept templates by handing its texts, query names and column layout to
 * ListaConceptos, and adds two steps of its own. LeerPermisos turns the editing buttons on or off
 * from a permission row, and AbrirEditor copies the chosen row into a modal editor. The editor
 * receives all its input through public fields that must be filled before it is shown.
 */
#include "frmConceptosPlantillas.h"

#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "frmConceptosPlantillasABM.h"
#include "platform/CuadroCombo.h"
#include "platform/Modal.h"
#include "ui/RegistroVentanas.h"

frmConceptosPlantillas::frmConceptosPlantillas(QWidget* padre)
    : ListaConceptos(padre, QStringLiteral("Plantillas de Conceptos"),
                     {.Design = QStringLiteral("frmConceptosPlantillas_Design"),
                      .Grilla = QStringLiteral("Conceptos_Plantillas_Grilla"),
                      .Anular = QStringLiteral("Conceptos_Plantillas_Anular"),
                      .Anulado = QStringLiteral("La Plantilla se encuentra Anulada."),
                      .Objeto = QStringLiteral("la Plantilla seleccionada"),
                      .Anulo = QStringLiteral("La Plantilla se Anuló con Exito."),
                      .Activo = QStringLiteral("La Plantilla se Activó con Exito."),
                      .Reporte = QStringLiteral("Conceptos_Plantillas.rpt"),
                      .Anchos = {{QStringLiteral("Descripción"), 44}, {QStringLiteral("Anulado"), 9}, {QStringLiteral("Empresa"), 18}},
                      .Izquierda = {QStringLiteral("Empresa"), QStringLiteral("Descripción")},
                      .Centro = {},
                      .Ocultas = {QStringLiteral("Id"), QStringLiteral("Observaciones")}})
{
    PonerFormulario({cmdAgregar, cmdModificar, cmdConsultar, cmdAnular, cmdImprimir});
}

// Takes the permission from the next pending result set. If there is none, or it cannot be read,
// the buttons keep the state they had. Viewing and printing do not depend on it.
void frmConceptosPlantillas::LeerPermisos()
{
    ClsAplicacion& app = *Aplicacion();
    if (!app.HayMasResultados() || !app.ConsultarSQLMR(false, Sentencia::Pendiente(), false))
        return;
    const bool editar = app.Campo(QStringLiteral("PermiteEditarPlantillasConceptos")).toInt() > 0;
    for (QPushButton* b : {cmdAgregar, cmdAnular, cmdModificar})
        b->setEnabled(editar);
}

// The operation is 0 to add, 2 to view and otherwise modify. A new template starts with the
// company shown in the list's combo.
void frmConceptosPlantillas::AbrirEditor(int tipoOperacion)
{
    auto editor = std::make_unique<frmConceptosPlantillasABM>(this);
    editor->TipoOperacion = tipoOperacion;
    if (tipoOperacion == 0) {
        editor->Empresa = cboEmpresa->currentText();
    } else {
        // Id and Observaciones are hidden columns of the list, kept there for this copy.
        editor->Id = Dato(QStringLiteral("Id")).trimmed().toLong();
        editor->Empresa = Dato(QStringLiteral("Empresa"));
        editor->Descripcion = Dato(QStringLiteral("Descripción"));
        editor->Observaciones = Dato(QStringLiteral("Observaciones"));
        if (tipoOperacion == 2)
            editor->Anulado = Dato(QStringLiteral("Anulado")).trimmed() == QLatin1String("1");
    }
    Plataforma::MostrarModal(editor.get());
}

ZOLM_VENTANA(frmConceptosPlantillas)

#include "moc_frmConceptosPlantillas.cpp"
