/*
 * Collects a message, its range of days and the route sheet mark, and saves them with one stored
 * procedure call that serves for both adding and changing. Accion decides which: Design leaves the
 * text and the dates open for "1" and locks them otherwise, and Aceptar passes the same value on.
 * The caller fills the public fields first, calls Design and then shows the dialog modally; once
 * it hides, Exito tells how it ended.
 */
#include "frmServiciosComentariosAlta.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "db/Odbc.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/fpText.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

frmServiciosComentariosAlta::frmServiciosComentariosAlta(QWidget* padre)
    : Ventana(padre, QStringLiteral("Comentario"))
{
    // Automatic centring is off because Form_Load centres the window itself.
    Opciones.Centrar = false;
    txtComentario = Control<fpText>("txtComentario");
    txtComentario->setMaxLength(kLargoComentario);
    txtAgenciaDes = Control<fpText>("txtAgenciaDes");
    txtAgenciaDes->setReadOnly(true);
    fraFechas = Control<QGroupBox>("fraFechas", QStringLiteral("Duración del comentario "));
    fpFechaDesde = Control<fpDateTime>("fpFechaDesde");
    fpFechaHasta = Control<fpDateTime>("fpFechaHasta");
    cmdIgual = Control<QPushButton>("cmdIgual", QStringLiteral("="));
    cmdIgual->setToolTip(QStringLiteral("Iguala fecha desde y fecha hasta"));
    cmdIgual->setMaximumWidth(30);
    chkIncluir = Control<QCheckBox>("chkIncluir", QStringLiteral("Incluir en Hoja de Ruta"));
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Cancelar"));

    namespace F = Formulario;
    F::Poner(fraFechas, F::Fila({"&Desde", fpFechaDesde, cmdIgual, F::Espacio(12), "&Hasta", fpFechaHasta, F::Estirar()}));
    F::Poner(this, F::Columna({
                       F::Campos({{"Comentario", txtComentario}, {"Agencia", txtAgenciaDes}}),
                       fraFechas,
                       chkIncluir,
                       F::Botones({}, {cmdAceptar, cmdVolver}),
                   }));
    // The height is taken after the layout is in place, since sizeHint depends on it.
    resize(FuncionesVarias::TwipsAPixeles(7800, this, Qt::Horizontal), sizeHint().height());

    connect(cmdIgual, &QPushButton::clicked, this, [this] { fpFechaHasta->SetFecha(fpFechaDesde->Fecha()); });
    connect(cmdAceptar, &QPushButton::clicked, this, &frmServiciosComentariosAlta::Aceptar);
    connect(cmdVolver, &QPushButton::clicked, this, &frmServiciosComentariosAlta::Cancelar);
    VigilarCambios({this});
}

bool frmServiciosComentariosAlta::Form_Load()
{
    FuncionesVarias::CentrarFormulario(this);
    NEEDED1::ConfigurarTexto(txtComentario, false);
    FuncionesVarias::ConfigurarFecha(fpFechaDesde);
    FuncionesVarias::ConfigurarFecha(fpFechaHasta);
    const QDate hoy = RelojSistema::Hoy();
    fpFechaDesde->SetFecha(hoy);
    fpFechaHasta->SetFecha(hoy);
    return true;
}

bool frmServiciosComentariosAlta::Design()
{
    if (!Cargar())
        return false;
    // Fecha replaces the default of today set by Form_Load, so this has to come after Cargar. In a
    // change the locked frame keeps both ends on that one day, which is what the range check then
    // sees.
    fpFechaDesde->SetFecha(Fecha);
    fpFechaHasta->SetFecha(Fecha);
    const bool alta = Accion == QLatin1String("1");
    fraFechas->setEnabled(alta);
    txtComentario->setEnabled(alta);
    txtAgenciaDes->setText(AgenciaDescripcion);
    return true;
}

// Emptiness is tested before order, as a comparison with a missing date tells nothing. Equal dates
// pass and stand for a single day; the focus goes to the first empty field, or to the end date
// when the order is wrong.
bool frmServiciosComentariosAlta::ValidarRangoFechas()
{
    if (fpFechaDesde->Vacio() || fpFechaHasta->Vacio()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No ingresó una fecha correcta"));
        (fpFechaDesde->Vacio() ? fpFechaDesde : fpFechaHasta)->setFocus();
        return false;
    }
    if (fpFechaHasta->Fecha() < fpFechaDesde->Fecha()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("La fecha hasta no puede ser menor que la fecha desde"));
        fpFechaHasta->setFocus();
        return false;
    }
    return true;
}

void frmServiciosComentariosAlta::Aceptar()
{
    if (!ValidarRangoFechas())
        return;
    auto* propia = qobject_cast<ClsAplicacion*>(apl);
    ClsAplicacion& app = propia ? *propia : *Aplicacion();
    // The parameters go by position, so their order must match the procedure. Orden stays empty
    // for an addition unless the caller set it.
    const Llamada alta = Llamada(QStringLiteral("Servicios_Hojaruta_Msg_Alta4"))
                             .Texto(Empresa)
                             .Texto(Servicio)
                             .Fecha(fpFechaDesde->Fecha())
                             .Fecha(fpFechaHasta->Fecha())
                             .Texto(Agencia)
                             .Texto(app.Usuario)
                             .Texto(txtComentario->text())
                             .Texto(chkIncluir->isChecked() ? QStringLiteral("1") : QStringLiteral("0"))
                             .Texto(Accion)
                             .Texto(Orden);
    const RespuestaGrabacion respuesta = RespuestaGrabacion::Grabar(app, alta);
    // No answer row is a failure too: the dialog stays with its entries.
    if (!respuesta.Informar(app.RetornoEjecucion() == Db::SQL_ERROR ? QString()
                                                                    : QStringLiteral("No se pudo grabar el comentario")))
        return;
    // The count is read from the answer of the save just made, so no other query may run on app
    // before this point.
    if (Accion == QLatin1String("1"))
        FuncionesVarias::MostrarMensaje(QStringLiteral("Se colocaron comentarios a ") +
                                        app.Campo(QStringLiteral("ServiciosAfectados")).trimmed() +
                                        QStringLiteral(" Servicios"));
    Exito = true;
    // Hides rather than closes, so the caller can read Exito and unload the dialog itself.
    hide();
}

// PuedeSalir can hold the dialog open; Exito is then left as it was.
void frmServiciosComentariosAlta::Cancelar()
{
    if (!PuedeSalir())
        return;
    Exito = false;
    hide();
}

ZOLM_VENTANA(frmServiciosComentariosAlta)

#include "moc_frmServiciosComentariosAlta.cpp"
