/*
 * Lists the receipt types of one company on top of ListaAnulable, which calls back into the
 * overrides here for the grid query, the annulment call, the editor and the report parameter. The
 * caller fills Empresa, EmpresaDesc and PermisoVincular through Fijar-style properties before
 * loading, and the queries and child windows take the company from there. The extra Vincular
 * button hands the active row to a second modal window that ties the type to road authorities.
 */
#include "frmRendicionDeReintegrosComprobantesTipos.h"

#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/ControlReporte.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias.h"
#include "ui/RegistroVentanas.h"

frmRendicionDeReintegrosComprobantesTipos::frmRendicionDeReintegrosComprobantesTipos(QWidget* padre)
    : ListaAnulable(padre, QStringLiteral("Rendición - Tipos de Comprobantes"),
                    Textos{.grilla = "grComprobantes",
                           .columnaId = QStringLiteral("ComprobanteId"),
                           .sinFilas = QStringLiteral("No hay Comprobantes disponibles"),
                           .filaAnulada = QStringLiteral("El Comprobante se encuentra Anulado."),
                           .sinImprimir = QStringLiteral("No hay ningún Comprobante para Imprimir."),
                           .objeto = QStringLiteral("Comprobante"),
                           .objetoPregunta = QStringLiteral("Comprobante"),
                           .errorAnular = QStringLiteral("Error al anular el Comprobante."),
                           .enUso = QString(),
                           .caraActivar = QStringLiteral("A&ctivar"),
                           .archivoReporte = QStringLiteral("Personal_Rendicion_Comprobantes_Tipos.rpt"),
                           .anchos = {{QStringLiteral("Codigo"), 5}, {QStringLiteral("Descripcion"), 32},
                                      {QStringLiteral("AltaUsuario"), 8}, {QStringLiteral("AltaFecha"), 12},
                                      {QStringLiteral("Anulado"), 8}, {QStringLiteral("BajaUsuario"), 8},
                                      {QStringLiteral("BajaFecha"), 12}},
                           .centradas = {QStringLiteral("Codigo"), QStringLiteral("AltaUsuario"), QStringLiteral("AltaFecha")}})
{
    // Another name for the base class grid, not a second widget; the base constructor has already
    // run, so Grilla can be read here.
    grComprobantes = Grilla;
    cmdOrganismosViales = Control<QPushButton>("cmdOrganismosViales", QStringLiteral("Vincular"));
    connect(cmdOrganismosViales, &QPushButton::clicked, this, &frmRendicionDeReintegrosComprobantesTipos::Vincular);
    PonerEnPantalla({cmdOrganismosViales});
}

void frmRendicionDeReintegrosComprobantesTipos::AlCargar()
{
    FuncionesVarias::AgregarEmpresaAlTitulo(this, EmpresaDesc);
    // Decided at load and not in the constructor, because the property is set after construction.
    // It starts as false, so the button stays hidden unless the caller grants it.
    cmdOrganismosViales->setVisible(PermisoVincular);
}

Llamada frmRendicionDeReintegrosComprobantesTipos::LlamadaGrilla() const
{
    return Llamada(QStringLiteral("Personal_Rendicion_Comprobantes_Tipos_Grilla")).Texto(Empresa);
}

Llamada frmRendicionDeReintegrosComprobantesTipos::LlamadaAnular(const QString& id, const QString& anulado) const
{
    // The arguments go by position: id, user, then the annulled state as the base class passes it.
    return Llamada::ConRetorno(QStringLiteral("Personal_Rendicion_Comprobantes_Tipos_Anular"))
        .Texto(id)
        .Texto(Aplicacion()->Usuario)
        .Texto(anulado);
}

void frmRendicionDeReintegrosComprobantesTipos::AbrirEditor(int tipoOperacion, int fila)
{
    std::unique_ptr<Ventana> editor = RegistroVentanas::Crear("frmRendicionDeReintegrosComprobantesTiposABM", this);
    if (!editor)
        return;
    editor->Fijar("TipoOperacion", tipoOperacion).Fijar("Empresa", Empresa);
    // Only operation 1 takes values from the row. For other operations the editor's code,
    // description and id keep their initial values, and fila is not read.
    if (tipoOperacion == 1)
        editor->Fijar("Codigo", Dato(QStringLiteral("Codigo"), fila))
            .Fijar("Descripcion", Dato(QStringLiteral("Descripcion"), fila).trimmed())
            .Fijar("ComprobanteId", Dato(QStringLiteral("ComprobanteId"), fila).trimmed());
    // The unique_ptr keeps the editor alive through the modal call and destroys it on return.
    Plataforma::MostrarModal(editor.get());
}

void frmRendicionDeReintegrosComprobantesTipos::Vincular()
{
    if (!FilaModificable())
        return;
    const int fila = FilaActiva();
    Ventana* organismos = RegistroVentanas::Instancia("frmRendicionDeReintegrosComprobantesTiposOrganismos");
    if (!organismos)
        return;
    // Set before the modal call, since the window's Form_Load reads these values to fill its
    // labels and query its grid.
    organismos->Fijar("Empresa", Empresa)
        .Fijar("Codigo", Dato(QStringLiteral("Codigo"), fila))
        .Fijar("Descripcion", Dato(QStringLiteral("Descripcion"), fila).trimmed())
        .Fijar("ComprobanteId", Dato(QStringLiteral("ComprobanteId"), fila).trimmed());
    Plataforma::MostrarModal(organismos);
    // This window comes as a plain pointer from the registry, so it is unloaded here explicitly,
    // unlike the editor, which its unique_ptr releases.
    organismos->Descargar();
}

void frmRendicionDeReintegrosComprobantesTipos::PrepararReporte(Plataforma::ControlReporte& reporte) const
{
    reporte.StoredProcParam[0] = Empresa;
}

ZOLM_VENTANA(frmRendicionDeReintegrosComprobantesTipos)

#include "moc_frmRendicionDeReintegrosComprobantesTipos.cpp"
