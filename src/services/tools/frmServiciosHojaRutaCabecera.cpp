/*
 * Edits one comment per departure, identified by company, service and departure time. Loading puts
 * the stored text and its author in the controls; typing marks the window as changed, and saving
 * sends the text only when there is such a change. The same window serves two callers with
 * separate button panels, and Form_Load shows the one that matches Llama. The identifying
 * properties must be set before loading, since both the query and the save read them.
 */
#include "frmServiciosHojaRutaCabecera.h"

#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmServiciosHojaRutaCabeceraInterno {
const QString kTrafico = QStringLiteral("Trafico");
} // namespace frmServiciosHojaRutaCabeceraInterno
} // namespace

frmServiciosHojaRutaCabecera::frmServiciosHojaRutaCabecera(QWidget* padre)
    : Ventana(padre, QStringLiteral("Comentario en Hoja de Ruta"))
{
    // Form_Load sizes the window according to the caller and centres it itself afterwards.
    Opciones.Centrar = false;
    fraCabecera = Control<QGroupBox>("fraCabecera");
    lblServicio = Control<QLabel>("lblServicio");
    lblFecha = Control<QLabel>("lblFecha");
    lblEmpresa = Control<QLabel>("lblEmpresa");
    lblAltaUsuario = Control<QLabel>("lblAltaUsuario");
    lblAltaFecha = Control<QLabel>("lblAltaFecha");
    for (QLabel* dato : {lblServicio, lblFecha, lblEmpresa, lblAltaUsuario, lblAltaFecha}) {
        QFont negrita = dato->font();
        negrita.setBold(true);
        dato->setFont(negrita);
    }
    fraComentario = Control<QGroupBox>("fraComentario", QStringLiteral("Cabecera de la Hoja de Ruta"));
    txtComentario = Control<QPlainTextEdit>("txtComentario");
    fraBotones = Control<QWidget>("fraBotones");
    cmdTraficoAceptar = Control<QPushButton>("cmdTraficoAceptar", QStringLiteral("&Aceptar"));
    cmdTraficoCancelar = Control<QPushButton>("cmdTraficoCancelar", QStringLiteral("&Cancelar"));
    panFondo = Control<QWidget>("panFondo");
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));

    namespace F = Formulario;
    // Both panels are built and laid out here; Form_Load hides one of them, so they never show
    // together.
    F::Poner(fraBotones, F::Botones({}, {cmdTraficoAceptar, cmdTraficoCancelar}).Margenes(0));
    F::Poner(panFondo, F::Botones({}, {cmdAceptar, cmdVolver}).Margenes(0));
    F::Poner(this, F::Columna({
                       F::Marco(fraCabecera, F::Fila({"Servicio", lblServicio, F::Espacio(16), "Fecha", lblFecha,
                                                      F::Espacio(16), "Empresa", lblEmpresa, F::Estirar()})),
                       F::Marco(fraComentario, F::Columna({txtComentario})).Estira(1),
                       F::Fila({"Usuario Alta", lblAltaUsuario, F::Espacio(16), "Fecha Alta", lblAltaFecha,
                                F::Estirar()}),
                       fraBotones,
                       panFondo,
                   }));

    connect(txtComentario, &QPlainTextEdit::textChanged, this, &frmServiciosHojaRutaCabecera::ComentarioCambiado);
    // Closes only after a successful store. With nothing changed, or after a refusal,
    // GrabarComentarioCabecera gives false and the window stays open.
    connect(cmdTraficoAceptar, &QPushButton::clicked, this, [this] {
        if (GrabarComentarioCabecera())
            close();
    });
    // The save gives false both for nothing to save and for a refusal, and the change mark tells
    // them apart: unchanged text closes the window, while a refused save leaves the mark set and
    // the window open.
    connect(cmdAceptar, &QPushButton::clicked, this, [this] {
        // A refused save keeps the text typed, to try again.
        if (GrabarComentarioCabecera() || !HayCambiosSinGuardar())
            close();
    });
    connect(cmdTraficoCancelar, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
    VigilarCambios({txtComentario});
}

// Turns the day-first date into the month-first text the procedures expect, so 25/3 at 7:05 goes
// out as 03/25 at 07:05, with the year between date and hour. The trailing blank belongs to the
// value, and reading and saving must both use this function to reach the same record.
QString frmServiciosHojaRutaCabecera::SalidaParaServidor(const QString& fecha)
{
    const QString texto = fecha.trimmed();
    // Each format has to match the whole text. Day, month and hour may have one or two digits;
    // seconds are accepted but dropped, and a date without an hour becomes midnight.
    for (const QString& formato : {QStringLiteral("d/M/yyyy H:mm"), QStringLiteral("d/M/yyyy H:mm:ss"),
                                   QStringLiteral("d/M/yyyy")}) {
        const QDateTime salida = QDateTime::fromString(texto, formato);
        if (salida.isValid())
            return salida.toString(QStringLiteral("MM/dd/yyyy HH:mm "));
    }
    // Not a date: the server finds no service for it.
    return texto + QLatin1Char(' ');
}

bool frmServiciosHojaRutaCabecera::Form_Load()
{
    namespace I = frmServiciosHojaRutaCabeceraInterno;
    // Setting the text below fires textChanged just as typing does. This flag keeps that from
    // counting as a user's change, so it must cover the whole load.
    m_cargando = true;
    const bool trafico = Llama == I::kTrafico;
    fraBotones->setVisible(trafico);
    panFondo->setVisible(!trafico);
    // Sizes are in twips, 1440 to the inch, converted for the screen in use. For the traffic
    // caller the window is 9435 + 360 = 9795 twips wide, which at 96 dots per inch is 653 pixels.
    const int ancho = trafico ? 9435 : 7815;
    fraCabecera->setMinimumWidth(FuncionesVarias::TwipsAPixeles(ancho, this, Qt::Horizontal));
    resize(FuncionesVarias::TwipsAPixeles(ancho + 360, this, Qt::Horizontal),
           FuncionesVarias::TwipsAPixeles(trafico ? 6540 : 5610, this, Qt::Vertical));
    FuncionesVarias::CentrarFormulario(this);
    lblServicio->setText(Servicio);
    lblFecha->setText(Fecha);
    // Only the first three characters of Empresa identify the company; the query and the save cut
    // it the same way.
    lblEmpresa->setText(Empresa.left(3));
    CargarComentarioCabecera();
    m_cargando = false;
    return true;
}

void frmServiciosHojaRutaCabecera::CargarComentarioCabecera()
{
    ClsAplicacion& app = *Aplicacion();
    const Llamada consulta = Llamada(QStringLiteral("Servicios_HojaRuta_Cabecera_Consulta"))
                                 .Texto(Empresa.left(3))
                                 .Texto(Servicio)
                                 .Texto(SalidaParaServidor(Fecha));
    // Without a stored comment, or if the query fails, the controls stay as they are and the
    // window still opens.
    if (!app.ConsultarSQL(consulta))
        return;
    txtComentario->setPlainText(app.Campo(QStringLiteral("Comentario")).trimmed());
    lblAltaUsuario->setText(app.Campo(QStringLiteral("AltaUsuario")).trimmed());
    lblAltaFecha->setText(app.Campo(QStringLiteral("AltaFecha")).trimmed());
}

// Enforces the length limit, since QPlainTextEdit has none of its own. A pasted text of 1803
// characters is cut to 1800 and the cursor goes to the end.
void frmServiciosHojaRutaCabecera::ComentarioCambiado()
{
    QString texto = txtComentario->toPlainText();
    if (texto.size() > kLargoComentario) {
        texto.truncate(kLargoComentario);
        // Replacing the text would fire textChanged and enter this method again. The block ends
        // with these braces, and the change is still marked below because that step is a direct
        // call.
        const QSignalBlocker bloqueo(txtComentario);
        txtComentario->setPlainText(texto);
        txtComentario->moveCursor(QTextCursor::End);
    }
    if (!m_cargando)
        MarcarCambio();
}

// False means either that nothing had changed or that the server refused; callers that need the
// difference look at HayCambiosSinGuardar afterwards.
bool frmServiciosHojaRutaCabecera::GrabarComentarioCabecera()
{
    if (!HayCambiosSinGuardar())
        return false;
    ClsAplicacion& app = *Aplicacion();
    const Llamada alta = Llamada::ConRetorno(QStringLiteral("Servicios_HojaRuta_Cabecera_Alta"))
                             .Texto(Empresa.left(3))
                             .Texto(Servicio)
                             .Texto(SalidaParaServidor(Fecha))
                             .Texto(txtComentario->toPlainText())
                             .Texto(app.Usuario);
    // The procedure's return value decides, and anything but 0 is a refusal. The changes stay
    // marked as unsaved then, so the user can try again.
    if (app.EjecutarSQL(alta) != 0) {
        // A driver's error has been shown already: one message per refusal.
        if (app.UltimoErrorDriver().isEmpty())
            FuncionesVarias::MostrarMensaje(QStringLiteral("No se pudo crear el mensaje"));
        return false;
    }
    FuncionesVarias::MostrarMensaje(QStringLiteral("El mensaje ha sido creado"));
    // Clears the mark only once the server has accepted the text, and before the caller closes the
    // window.
    CambiosGuardados();
    cmdAceptar->setEnabled(false);
    return true;
}

ZOLM_VENTANA(frmServiciosHojaRutaCabecera)

#include "moc_frmServiciosHojaRutaCabecera.cpp"
