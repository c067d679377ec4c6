/*
 * Fills in the ListaAnulable frame for the road authorities. The constructor hands the base its
 * texts and column widths, and the overrides give it the calls to run or open the editor for a
 * row. Cells are read through Dato by column header, so the names used here must match the columns
 * of the list call.
 */
#include "frmEntidadesViales.h"

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/Modal.h"
#include "ui/RegistroVentanas.h"

frmEntidadesViales::frmEntidadesViales(QWidget* padre)
    : ListaAnulable(padre, QStringLiteral("Organismos Viales"),
                    Textos{.grilla = "grEntidades",
                           .columnaId = QStringLiteral("EntidadId"),
                           .sinFilas = QStringLiteral("No hay Organismos disponibles"),
                           .filaAnulada = QStringLiteral("El Organismo se encuentra Anulado."),
                           .sinImprimir = QStringLiteral("No hay Organismos para Imprimir."),
                           .objeto = QStringLiteral("Organismo"),
                           .objetoPregunta = QStringLiteral("Organismo Vial"),
                           .errorAnular = QStringLiteral("Error al anular el Organismo."),
                           .enUso = QStringLiteral("No se puede anular el organismo porque aún posee vinculaciones con unidades."),
                           .caraActivar = QStringLiteral("&Activar"),
                           .archivoReporte = QStringLiteral("Personal_Rendicion_Organismos_Viales.rpt"),
                           .anchos = {{QStringLiteral("Codigo"), 6}, {QStringLiteral("Descripcion"), 31},
                                      {QStringLiteral("AltaUsuario"), 8}, {QStringLiteral("AltaFecha"), 12},
                                      {QStringLiteral("Anulado"), 8}, {QStringLiteral("BajaUsuario"), 8},
                                      {QStringLiteral("BajaFecha"), 12}},
                           .centradas = {QStringLiteral("Codigo"), QStringLiteral("AltaUsuario"), QStringLiteral("AltaFecha")}})
{
    // A second pointer to the base's grid; no other widget is created.
    grEntidades = Grilla;
    PonerEnPantalla({});
}

Llamada frmEntidadesViales::LlamadaGrilla() const { return Llamada(QStringLiteral("Organismos_Viales_Grilla")); }

Llamada frmEntidadesViales::LlamadaAnular(const QString& id, const QString& anulado) const
{
    // One call serves to annul and to activate: the row's "Anulado" text travels last, after the
    // identifier and the user.
    return Llamada::ConRetorno(QStringLiteral("Organismos_Viales_Anular")).Texto(id).Texto(Aplicacion()->Usuario).Texto(anulado);
}

void frmEntidadesViales::AbrirEditor(int tipoOperacion, int fila)
{
    Ventana* editor = RegistroVentanas::Instancia("frmEntidadesVialesABM");
    if (!editor)
        return;
    editor->Fijar("TipoOperacion", tipoOperacion);
    // Only a modification (1) passes the row's data; otherwise fila is not read. The properties go
    // in before the editor is shown, because its Form_Load reads TipoOperacion and TipoAsignacion,
    // and EntidadId is what its save sends to identify the record.
    if (tipoOperacion == 1)
        editor->Fijar("Codigo", Dato(QStringLiteral("Codigo"), fila))
            .Fijar("Descripcion", Dato(QStringLiteral("Descripcion"), fila).trimmed())
            .Fijar("EntidadId", Dato(QStringLiteral("EntidadId"), fila).trimmed())
            .Fijar("TipoAsignacion", Dato(QStringLiteral("TipoAsignacion"), fila).trimmed());
    Plataforma::MostrarModal(editor);
    editor->Descargar();
}

// This report gets no parameters or formulas here; the override exists because the base declares
// it pure.
void frmEntidadesViales::PrepararReporte(Plataforma::ControlReporte&) const {}

ZOLM_VENTANA(frmEntidadesViales)

#include "moc_frmEntidadesViales.cpp"
