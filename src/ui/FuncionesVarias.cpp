#include "FuncionesVarias.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLayout>
#include <QProcess>
#include <QRandomGenerator>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>
#include <QWidget>

#include "NEEDED1.h"
#include "RegistroVentanas.h"
#include "app/ClsAplicacion.h"
#include "app/LecturaBinaria.h"
#include "app/Llamada.h"
#include "platform/ArchivoTexto.h"
#include "platform/ArchivosPrograma.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/fpLongInteger.h"
#include "platform/vaSpread.h"

namespace FuncionesVarias {

namespace {
namespace FuncionesVariasInterno {
constexpr int kAnchoFijoTwips = 9600;
constexpr int kAltoFijoTwips = 7200;
constexpr double kAnchoDescripcionCalidad = 43;
constexpr double kAnchoDescripcionCalidadConMasDeCuatro = 41.5;

// A colour as Windows numbers it: red in the low byte, then green and blue.
QColor ColorDeNumeroWindows(qint64 numero)
{
    return QColor(int(numero & 0xFF), int((numero >> 8) & 0xFF), int((numero >> 16) & 0xFF));
}

// Reads the first result set of the call and leaves it, fills the grid from
// the next and formats it as a quality list. The grid's drawing is held
// through both, so that it publishes its rows, widths and styles once.
bool CargarCalidades(vaSpread* grilla, const Llamada& sql, bool deServicio)
{
    ClsAplicacion* app = NEEDED1::Aplicacion;
    const bool redibujar = grilla->ReDraw();
    grilla->SetReDraw(false);
    app->ConsultarSQLMR(false, sql, false);
    // A load leaves the grid drawing, as a load of its own does.
    const bool cargada = app->HayMasResultados();
    if (cargada)
        app->CargarSQLMR(grilla, false, true, Sentencia::Pendiente(), true);
    const bool hay = FormatearGrillaCalidades(grilla, deServicio);
    grilla->SetReDraw(redibujar || cargada);
    return hay;
}

QString SinBlancosAlrededor(const QString& texto)
{
    qsizetype inicio = 0, fin = texto.size();
    while (inicio < fin && texto[inicio] == QLatin1Char(' '))
        ++inicio;
    while (fin > inicio && texto[fin - 1] == QLatin1Char(' '))
        --fin;
    return texto.mid(inicio, fin - inicio);
}

QScreen* PantallaDe(const QWidget* ventana)
{
    QScreen* pantalla = ventana ? ventana->screen() : nullptr;
    return pantalla ? pantalla : QGuiApplication::primaryScreen();
}

Qt::CursorShape FormaDeCursor(int cursor)
{
    switch (cursor) {
    case 32513: return Qt::IBeamCursor;
    case 32514: return Qt::WaitCursor;
    case 32515: return Qt::CrossCursor;
    case 32516: return Qt::UpArrowCursor;
    case 32642: return Qt::SizeFDiagCursor;
    case 32643: return Qt::SizeBDiagCursor;
    case 32644: return Qt::SizeHorCursor;
    case 32645: return Qt::SizeVerCursor;
    case 32646: return Qt::SizeAllCursor;
    case 32648: return Qt::ForbiddenCursor;
    case 32649: return Qt::PointingHandCursor;
    case 32650: return Qt::BusyCursor;
    case 32651: return Qt::WhatsThisCursor;
    default: return Qt::ArrowCursor;
    }
}
} // namespace FuncionesVariasInterno
} // namespace

bool FormatearGrillaCalidades(vaSpread* grilla, bool deServicio)
{
    using namespace FuncionesVariasInterno;
    const int filas = grilla->MaxRows();
    if (filas > 0) {
        grilla->SetText(2, 0, QStringLiteral("Código"));
        grilla->SetText(3, 0, QStringLiteral("Descripción"));
        grilla->Celdas(2, 1, 2, filas).SetTypeHAlign(AlineacionH::Centro).SetFontBold(true);
        grilla->SetColWidth(2, grilla->MaxTextColWidth(2));
        grilla->Celdas(3, 1, 3, filas).SetFontBold(true).SetTypeHAlign(AlineacionH::Izquierda);
        for (int fila = 1; fila <= filas; ++fila)
            grilla->Celda(3, fila).SetForeColor(ColorDeNumeroWindows(grilla->GetText(4, fila).trimmed().toLongLong()));
    }
    grilla->SetColWidth(3, deServicio || filas <= 4 ? kAnchoDescripcionCalidad : kAnchoDescripcionCalidadConMasDeCuatro);
    grilla->SetOperationMode(ModoOperacion::SoloLectura);
    return filas > 0;
}

void CargarTiposServicio()
{
    ClsAplicacion* app = NEEDED1::Aplicacion;
    TiposServicio = {TipoServicio{}};
    if (!app->ConsultarSQLMR(false, Sentencia::Pendiente(), false))
        return;
    app->MoveFirst();
    for (int fila = 1; fila <= app->cantidad(); ++fila, app->MoveNext()) {
        TipoServicio t;
        t.Codigo = app->Campo(QStringLiteral("Codigo"));
        t.TipoHojaRuta = app->Campo(QStringLiteral("TipoHojaRuta"));
        t.MuestraTransaccion = app->Campo(QStringLiteral("MuestraTransaccion")) == QLatin1String("1");
        t.TopePasesTipo = app->Campo(QStringLiteral("TopePasesTipo"));
        t.TopePasesCantidad = app->Campo(QStringLiteral("TopePasesCantidad")).trimmed().toInt();
        t.TopeReservasTipo = app->Campo(QStringLiteral("TopeReservasTipo"));
        t.TopeReservasCantidad = app->Campo(QStringLiteral("TopeReservasCantidad")).trimmed().toInt();
        t.TipoReintegros = app->Campo(QStringLiteral("TipoReintegros"));
        t.TipoPasajerosInt = app->Campo(QStringLiteral("TipoPasajerosInt"));
        TiposServicio << t;
    }
}

bool EsServicioInternacional(const QString& empresa, const QString& servicio, const QDateTime& salida)
{
    ClsAplicacion* app = NEEDED1::Aplicacion;
    return app->ConsultarSQL(Llamada(QStringLiteral("Servicios_EsInternacional")).Texto(empresa).Texto(servicio).FechaHora(salida))
        && app->Campo(QStringLiteral("CantPaises")).trimmed().toInt() > 1;
}

bool CargarCalidadesDistribucion(const QString& empresa, vaSpread* grilla, const QString& distribucion)
{
    return FuncionesVariasInterno::CargarCalidades(grilla, Llamada(QStringLiteral("Distribuciones_Calidades_Consulta")).Texto(empresa).Texto(distribucion),
                           false);
}

bool CargarCalidadesServicio(const QString& empresa, const QString& servicio, const QDate& fecha, vaSpread* grilla)
{
    return FuncionesVariasInterno::CargarCalidades(
        grilla, Llamada(QStringLiteral("Servicios_Calidades_Consulta2")).Texto(empresa).Texto(servicio).Fecha(fecha), true);
}

void ComboSeleccionarClasePredeterminada(QComboBox* combo, const QString& empresa)
{
    if (combo->currentIndex() >= 0)
        return;
    ClsAplicacion* app = NEEDED1::Aplicacion;
    if (!app->ConsultarSQL(Llamada(QStringLiteral("Obtener_Servicio_Clase_Predeterminado")).Texto(empresa)))
        return;
    const QString clase = app->Campo(QStringLiteral("Clase"));
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemText(i).left(3).compare(clase, Qt::CaseInsensitive) == 0) {
            combo->setCurrentIndex(i);
            return;
        }
    }
}

bool ObtenerListaCNRTPdf(const QString& base, const QString& servidor, const QString& fuenteOdbc, const QString& login,
                         const QString& password, qint32 servicioId, QString& archivo)
{
    archivo.clear();
    ClsAplicacion lado(NEEDED1::Aplicacion->Driver());
    lado.Base = base;
    lado.Servidor = servidor;
    lado.FuenteODBC = fuenteOdbc;
    lado.Login = login;
    lado.Password = password;
    lado.AppName = NEEDED1::Aplicacion->AppName;
    lado.DriverODBC = NEEDED1::Aplicacion->DriverODBC;
    QString conexion;
    lado.Connect(0, conexion);
    if (!lado.ConnectSuccess) {
        const QString error = LecturaBinaria::PrimerMensaje(lado.Driver(), nullptr, lado.hdbc, nullptr);
        MostrarMensaje(error.isEmpty() ? QStringLiteral("No se pudo conectar con la base de datos") : error);
        return false;
    }
    const auto lectura = LecturaBinaria::PrimeraFila(lado.Driver(), lado.hstmt,
        Llamada(QStringLiteral("CNRT_Lista_PDF_Get")).Entero(servicioId), QStringLiteral("PDF"));
    if (lectura.fallo) {
        MostrarMensaje(lectura.error);
        return false;
    }
    if (!lectura.fila)
        return false;
    const QString nombre = lectura.fila->textos.value(QStringLiteral("LISTANRO")).trimmed() + QLatin1Char('_')
        + QString::number(servicioId) + QLatin1Char('_') + RelojSistema::Ahora().toString(QStringLiteral("yyyyMMddHHmmss"))
        + QStringLiteral(".pdf");
    const QString ruta = Plataforma::ArchivoEnCarpeta(Plataforma::CarpetaTemporalPrivada(), nombre);
    if (ruta.isEmpty() || Plataforma::CarpetaTemporalPrivada().isEmpty()
        || !Plataforma::GuardarBytes(ruta, lectura.fila->bytes, QFile::ReadOwner | QFile::WriteOwner)) {
        MostrarMensaje(QStringLiteral("No se pudo guardar la lista de pasajeros en ") + nombre);
        return false;
    }
    archivo = ruta;
    return true;
}

void MostrarAnuncios(const QString& empresa, const QString& usuario, const QDateTime& fecha)
{
    Ventana* anuncios = RegistroVentanas::Instancia("frmZolmAnunciosUsuarios");
    if (!anuncios)
        return;
    anuncios->Fijar("Empresa", empresa).Fijar("Usuario", usuario).Fijar("Fecha", fecha);
    bool hay = false;
    QMetaObject::invokeMethod(anuncios, "HayAnuncios", Q_RETURN_ARG(bool, hay));
    if (hay)
        Plataforma::MostrarModal(anuncios);
    anuncios->Descargar();
}

void MostrarMensaje(const QString& texto, int estilo) { Plataforma::MostrarMensaje(texto, estilo); }

void MostrarErrorInesperado(int numero, const QString& descripcion)
{
    MostrarMensaje(QStringLiteral("Ha ocurrido el siguiente error: \r\n\r\n%1 - %2").arg(numero).arg(descripcion));
}

QString EntreComillas(const QString& texto) { return Llamada::Comillas(texto); }
QString EntreComillas2(const QString& texto) { return Llamada::Comillas(texto); }

int TwipsAPixeles(int twips, const QWidget* ventana, Qt::Orientation orientacion)
{
    const QScreen* pantalla = FuncionesVariasInterno::PantallaDe(ventana);
    const qreal dpi = !pantalla ? 96.0
        : orientacion == Qt::Horizontal ? pantalla->logicalDotsPerInchX() : pantalla->logicalDotsPerInchY();
    return qRound(twips * dpi / 1440.0);
}

void CentrarFormulario(QWidget* ventana, bool fijarTamano)
{
    ventana->setWindowState(ventana->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    if (fijarTamano)
        ventana->resize(TwipsAPixeles(FuncionesVariasInterno::kAnchoFijoTwips, ventana, Qt::Horizontal),
                        TwipsAPixeles(FuncionesVariasInterno::kAltoFijoTwips, ventana, Qt::Vertical));
    const QScreen* pantalla = FuncionesVariasInterno::PantallaDe(ventana);
    if (!pantalla)
        return;
    // Before its first show a window has not taken its size yet: Qt would give
    // it the layout's size when it shows, so it takes it now.
    if (!ventana->isVisible() && !ventana->testAttribute(Qt::WA_Resized)) {
        if (QLayout* capa = ventana->layout())
            capa->activate();
        ventana->adjustSize();
    }
    const QRect area = pantalla->availableGeometry();
    const QSize marco = ventana->frameGeometry().size();
    // Integer halving drops the fraction (toward zero), as in the original twip arithmetic.
    ventana->move(area.left() + (area.width() - marco.width()) / 2, area.top() + (area.height() - marco.height()) / 2);
}

void AgregarEmpresaAlTitulo(QWidget* ventana, const QString& empresa)
{
    ventana->setWindowTitle(ventana->windowTitle() + QStringLiteral(" - Empresa ") + empresa);
}

void ConfigurarEntero(fpLongInteger* campo)
{
    NEEDED1::FondoDeVentana(campo);
    campo->SetMiles(true);
    campo->SetValor(0);
}

void ConfigurarFecha(fpDateTime* campo)
{
    campo->NombresDiasCortos = NEEDED1::NombresDiasSemana(true);
    campo->NombresDiasLargos = NEEDED1::NombresDiasSemana(false);
    campo->NombresMesesCortos = NEEDED1::NombresMeses(true);
    campo->NombresMesesLargos = NEEDED1::NombresMeses(false);
    campo->SetRango(QDate(1900, 1, 1), QDate(2049, 12, 31));
    campo->SetFormato(QStringLiteral("dd/MM/yyyy"));
    NEEDED1::FondoDeVentana(campo);
    campo->setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    campo->SetFecha(QDate());
}

void ConfigurarGrilla(vaSpread* grilla)
{
    grilla->SetReDraw(false);
    grilla->SetOperationMode(ModoOperacion::Fila);
    const QFont letra(QStringLiteral("Ms Sans Serif"), 8);
    grilla->setFont(letra);
    auto fijar = [&letra](RangoSpread celdas) {
        celdas.SetFontName(letra.family()).SetFontSize(8).SetFontBold(false).SetFontItalic(false).SetLock(true);
    };
    // Every cell, the header row and column included.
    fijar(grilla->Celdas(-1, -1, -1, -1));
    fijar(grilla->Celdas(-1, 0, -1, 0));
    fijar(grilla->Celdas(0, -1, 0, -1));
    grilla->SetSelectBlockOptions(0);
    grilla->SetReDraw(true);
}

QString TextoParaPortapapeles(const vaSpread* grilla, bool soloFilasVisibles)
{
    QStringList filas;
    for (int fila = 0; fila <= grilla->MaxRows(); ++fila) {
        if (fila > 0 && soloFilasVisibles && grilla->RowHidden(fila))
            continue;
        QStringList celdas;
        for (int col = 1; col <= grilla->MaxCols(); ++col)
            if (grilla->ColWidth(col) > 0 && !grilla->ColHidden(col))
                celdas << grilla->TextoMostrado(col, fila, grilla->Efectivo(col, fila));
        filas << celdas.join(QLatin1Char('\t'));
    }
    return filas.join(QStringLiteral("\r\n"));
}

void GrillaCopiarAlPortapapeles(const vaSpread* grilla, bool soloFilasVisibles)
{
    QGuiApplication::clipboard()->setText(TextoParaPortapapeles(grilla, soloFilasVisibles));
}

bool ContieneEspacios(const QString& texto) { return FuncionesVariasInterno::SinBlancosAlrededor(texto).contains(QLatin1Char(' ')); }

bool EsAlfanumerico(const QString& texto, bool blancosPermitidos)
{
    for (QChar c : FuncionesVariasInterno::SinBlancosAlrededor(texto)) {
        const char16_t u = c.unicode();
        const bool valido = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9')
            || u == 0x00D1 || u == 0x00F1 || (blancosPermitidos && u == ' ');
        if (!valido)
            return false;
    }
    return true;
}

QString ReemplazarTexto(const QString& texto, const QString& buscado, const QString& reemplazo,
                        int inicio, int cantidad, int modo)
{
    if (buscado.isEmpty() || buscado == reemplazo)
        return texto;
    const Qt::CaseSensitivity sensibilidad = modo == 1 ? Qt::CaseInsensitive : Qt::CaseSensitive;
    QString resultado = texto;
    qsizetype desde = qMax(0, inicio - 1);
    for (int hechos = 0; cantidad < 0 || hechos < cantidad; ++hechos) {
        const qsizetype en = resultado.indexOf(buscado, desde, sensibilidad);
        if (en < 0)
            break;
        resultado.replace(en, buscado.size(), reemplazo);
        desde = en + reemplazo.size();
    }
    return resultado;
}

QString TextoAleatorio(int n)
{
    QString texto;
    for (int i = 0; i < n; ++i)
        texto += QLatin1Char(char('A' + QRandomGenerator::global()->bounded(26)));
    return texto;
}

void ComboSeleccionarPrimero(QComboBox* combo)
{
    if (combo->count() > 0)
        combo->setCurrentIndex(0);
}

bool AbrirPaginaWeb(const QString& direccion)
{
    const QString texto = direccion.startsWith(QLatin1String("http"), Qt::CaseInsensitive)
        ? direccion : QStringLiteral("http://") + direccion;
    const QUrl url(texto, QUrl::StrictMode);
    const QString esquema = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (esquema != QLatin1String("http") && esquema != QLatin1String("https")))
        return false;
    return QDesktopServices::openUrl(url);
}

bool AbrirArchivo(bool imprimir, const QString& archivo, QWidget* ventana)
{
    const QString ruta = QFileInfo(archivo).absoluteFilePath();
    const QString lp = QStandardPaths::findExecutable(QStringLiteral("lp"));
    const bool pedido = imprimir ? !lp.isEmpty() && QProcess::startDetached(lp, {ruta})
                                 : QDesktopServices::openUrl(QUrl::fromLocalFile(ruta));
    if (!pedido)
        Plataforma::MsgBox(QStringLiteral("No hay en este equipo un programa para %1 el archivo:\n")
                                   .arg(imprimir ? QStringLiteral("imprimir") : QStringLiteral("abrir"))
                               + QDir::toNativeSeparators(ruta),
                           vb::vbOKOnly | vb::vbExclamation, QString(), ventana);
    return pedido;
}

void CambiarCursor(int cursor)
{
    const Qt::CursorShape forma = FuncionesVariasInterno::FormaDeCursor(cursor);
    if (forma == Qt::ArrowCursor) {
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    } else if (QGuiApplication::overrideCursor()) {
        QGuiApplication::changeOverrideCursor(QCursor(forma));
    } else {
        QGuiApplication::setOverrideCursor(QCursor(forma));
    }
}

void EnviarTecla(const QString& tecla)
{
    const QString nombre = tecla.toLower();
    int clave = 0;
    Qt::KeyboardModifiers modificadores = Qt::NoModifier;
    QString texto;
    if (nombre == QLatin1String("{tab}")) {
        clave = Qt::Key_Tab;
        texto = QStringLiteral("\t");
    } else if (nombre == QLatin1String("{-}")) {
        clave = Qt::Key_Minus;
        modificadores = Qt::KeypadModifier;
        texto = QStringLiteral("-");
    } else if (nombre == QLatin1String("{home}")) {
        clave = Qt::Key_Home;
    }
    QWidget* destino = QApplication::focusWidget();
    if (!clave || !destino)
        return;
    QKeyEvent pulsada(QEvent::KeyPress, clave, modificadores, texto);
    QApplication::sendEvent(destino, &pulsada);
    // The press may have moved the focus; the release goes where the focus is now.
    if (QWidget* ahora = QApplication::focusWidget()) {
        QKeyEvent soltada(QEvent::KeyRelease, clave, modificadores, texto);
        QApplication::sendEvent(ahora, &soltada);
    }
}

} // namespace FuncionesVarias
