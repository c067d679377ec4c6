// The prints of the international passenger list: the manifest, the
// boarding passes with their machine-readable lines, and the entry/exit
// cards of the ticked passengers.
#include "frmServiciosPasajerosInt.h"

#include <QFile>
#include <QLabel>

#include "app/ClsAplicacion.h"
#include "platform/ArchivosPrograma.h"
#include "platform/ControlReporte.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_MRZ.h"
#include "ui/FuncionesVarias_Reportes.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmServiciosPasajerosInt_ImpresionInterno {

// The leading number of a text; 0 when it has none.
double Numero(const QString& texto)
{
    const QString t = texto.trimmed();
    qsizetype fin = 0;
    while (fin < t.size() && (t[fin].isDigit() || t[fin] == u'.' || (fin == 0 && (t[fin] == u'-' || t[fin] == u'+'))))
        ++fin;
    bool ok = false;
    const double valor = t.left(fin).toDouble(&ok);
    return ok ? valor : 0;
}

// The fields of a sequential text file: they end at a comma or a line end; a
// text may stand in double quotes.
QStringList Campos(const QByteArray& contenido)
{
    QStringList campos;
    // Latin-1 maps each byte to one character, so no byte of the file can fail to decode.
    const QString texto = QString::fromLatin1(contenido);
    QString actual;
    // comillas is true between quotes; hay records that a field has begun, so that an empty quoted
    // text at the very end still counts as a field.
    bool comillas = false, hay = false;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (comillas) {
            // Between quotes, commas and line ends belong to the field. A quote always toggles the
            // state, so a doubled quote adds no character: "a""b" gives ab.
            if (c == u'"')
                comillas = false;
            else
                actual += c;
        } else if (c == u'"') {
            comillas = true;
            hay = true;
        } else if (c == u',' || c == u'\n') {
            // Each separator closes a field even if nothing was read: a,,b gives three fields, the
            // middle one empty, and a blank line gives one empty field.
            campos << actual.trimmed();
            actual.clear();
            hay = false;
        } else if (c != u'\r') {
            actual += c;
            hay = true;
        }
    }
    // The last field may lack a line end. A text that ends in a line end has already closed its
    // last field and adds nothing here; an empty text gives an empty list.
    if (hay || !actual.trimmed().isEmpty())
        campos << actual.trimmed();
    return campos;
}

// A birth date as the grid shows it; invalid when it cannot be read.
QDate FechaNacimiento(const QString& texto) { return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy")); }

} // namespace frmServiciosPasajerosInt_ImpresionInterno
} // namespace

// Returns at the first ticked row. It shows the message itself when there is none, so the caller
// only has to stop.
bool frmServiciosPasajerosInt::HayPasajerosSeleccionados()
{
    for (int f = 1; f <= grdPasajeros->MaxRows(); ++f)
        if (Celda(cImprime, f) == QLatin1String("1"))
            return true;
    FuncionesVarias::MostrarMensaje(QStringLiteral("No ha seleccionado ningún Pasajero para imprimir"));
    return false;
}

// The steps run in a fixed order: look for repeats, save the grid, print, reload. The report
// helper receives the keys of the service and no rows, so the save comes before the print.
void frmServiciosPasajerosInt::ImprimirManifiesto()
{
    // A ticket on two neighbouring rows stops the print; a removed row is no repeat.
    for (int f = 1; f < grdPasajeros->MaxRows(); ++f) {
        // Each row is compared with the one below it, hence the loop ends one row before the last.
        // Rows without a ticket number are never repeats of each other.
        const QString boleto = Celda(cBoleto, f);
        if (boleto.isEmpty() || boleto != Celda(cBoleto, f + 1) || Quitada(f) || Quitada(f + 1))
            continue;
        FuncionesVarias::MostrarMensaje(QStringLiteral("El boleto ") + boleto
                                        + QStringLiteral(" se encuentra repetido, eliminelo para poder imprimir el manifiesto."));
        return;
    }
    // When the save fails nothing is printed and the grid is not reloaded, so what the user typed
    // stays on screen.
    if (!GrabarPasajeros())
        return;
    grdPasajeros->setFocus();
    // The cast gives null both for an empty object and for one of another type; in either case the
    // report control of the program takes its place.
    auto* reporte = qobject_cast<Plataforma::ControlReporte*>(ObjetoCrystal.data());
    if (!reporte)
        reporte = FuncionesVarias::ControlReportePrograma();
    if (reporte) {
        NEEDED1::LimpiarReporte(reporte);
        // The helper reads the departure day first, as the label shows it.
        FuncionesVarias::ImprimirManifiestoInternacional(reporte, Empresa, Servicio, lblFecha->text(), TipoManifiesto);
    }
    // The reload also runs when no report control was found, because the save has already gone
    // through by then.
    Recargar();
}

// Gathers one grid row and the data of the service into a record of named fields. Each
// ObtenerCodigoPaisInt call runs a query on the application object, which replaces its current
// result, so this must not be called while walking a result set.
PasajeroBoardingPass frmServiciosPasajerosInt::ArmarBoardingPass(int fila)
{
    namespace I = frmServiciosPasajerosInt_ImpresionInterno;
    // The cell shows a description: its position in the list gives the country code, and the query
    // turns that into the international code.
    const QString nacionalidad = ObtenerCodigoPaisInt(Nacionalidades.CodigoEn(Nacionalidades.Posicion(Celda(cNacionalidad, fila))));
    // Residence is optional: a position of 0 or less gives an empty code without a query.
    // Nationality has no such way out here, since ValidarDatosBoardingPass stops the print when
    // its code is empty.
    const int residencia = PaisesResidencia.Posicion(Celda(cPaisResidencia, fila));
    const QString residenciaInt = residencia > 0 ? ObtenerCodigoPaisInt(PaisesResidencia.CodigoEn(residencia)) : QString();
    const auto g = [this, fila](const char* encabezado) { return CeldaDe(QString::fromUtf8(encabezado), fila); };
    PasajeroBoardingPass p;
    p.Fijar(QStringLiteral("ApellidoNombre"), g("Apellido y Nombre"));
    p.Fijar(QStringLiteral("Asiento"), g("But"));
    p.Fijar(QStringLiteral("DocumentoNumero"), g("Nro. Doc"));
    p.Fijar(QStringLiteral("TipoDocumento"), g("Tipo Doc."));
    p.Fijar(QStringLiteral("DocumentoNumero2"), g("Nro Doc 2"));
    p.Fijar(QStringLiteral("TipoDocumento2"), g("Tipo Doc 2"));
    p.Fijar(QStringLiteral("FechaNacimiento"), g("Fecha Nac."));
    p.Fijar(QStringLiteral("Nacionalidad"), g("Nacionalidad"));
    p.Fijar(QStringLiteral("CodigoPaisIntNacionalidad"), nacionalidad);
    p.Fijar(QStringLiteral("Sexo"), g("Sexo"));
    p.Fijar(QStringLiteral("PaisResidencia"), g("Pais Residencia"));
    p.Fijar(QStringLiteral("CodigoPaisIntPaisResidencia"), residenciaInt);
    p.Fijar(QStringLiteral("Empresa"), Empresa);
    p.Fijar(QStringLiteral("Servicio"), g("TarjIntIndentificacion"));
    p.Fijar(QStringLiteral("PaisDestinoOrigen"), ObtenerNombrePais(CodigoPaisCabeceraOrigen));
    p.Fijar(QStringLiteral("CodigoPaisDestinoOrigen"), ObtenerCodigoPaisInt(CodigoPaisCabeceraOrigen));
    p.Fijar(QStringLiteral("Apellido"), g("ApellidoPasajero"));
    p.Fijar(QStringLiteral("Nombre"), g("NombrePasajero"));
    // The label must read as day, month, year, hour and minute, such as 31/12/2020 23:45; any
    // other text gives an invalid date and time.
    p.Fijar(QStringLiteral("OrigenHorario"), QDateTime::fromString(lblFecha->text(), QStringLiteral("dd/MM/yyyy HH:mm")));
    p.Fijar(QStringLiteral("CalidadNombre"), g("Calidad"));
    p.Fijar(QStringLiteral("OrigenNombre"), g("Origen"));
    p.Fijar(QStringLiteral("DestinoNombre"), g("Destino"));
    // Amounts go in as numbers, not as the text of the cell; a blank cell gives 0.
    p.Fijar(QStringLiteral("Importe"), I::Numero(g("Importe")));
    p.Fijar(QStringLiteral("ImporteIVA"), I::Numero(g("ImporteIva")));
    p.Fijar(QStringLiteral("Anuncio"), g("Anuncio"));
    p.Fijar(QStringLiteral("AnuncioFecha"), g("AnuncioFecha"));
    p.Fijar(QStringLiteral("AnuncioHora"), g("AnuncioHora"));
    p.Fijar(QStringLiteral("AnuncioTiempo"), g("AnuncioTiempo"));
    p.Fijar(QStringLiteral("AnuncioTipo"), g("AnuncioTipo"));
    p.Fijar(QStringLiteral("CodigoPaisOrigen"), g("CodPaisOrigen").toUpper());
    p.Fijar(QStringLiteral("CodigoPaisDestino"), g("CodPaisDestino").toUpper());
    // Only the first character of the document type is passed on, so PASAPORTE becomes P. The
    // birth date is parsed again from the cell; ValidarDatosBoardingPass has already refused rows
    // where that parse fails.
    p.Fijar(QStringLiteral("CodigoICAO"),
            FuncionesVarias::ArmarMRZ(g("Tipo Doc.").left(1), g("Nro. Doc") + u'N', residenciaInt, g("ApellidoPasajero"),
                                      g("NombrePasajero"), g("Sexo"), I::FechaNacimiento(g("Fecha Nac.")),
                                      QDate(2014, 6, 4), nacionalidad));
    p.Fijar(QStringLiteral("Boleto"), g("Boleto").toUpper());
    return p;
}

// Walks the ticked rows and stops at the first failure, so the user sees one message at a time.
// With no row ticked it returns true, and CargarBoardingPass then reports the empty choice.
bool frmServiciosPasajerosInt::ValidarDatosBoardingPass()
{
    namespace I = frmServiciosPasajerosInt_ImpresionInterno;
    for (int f = 1; f <= grdPasajeros->MaxRows(); ++f) {
        if (Celda(cImprime, f) != QLatin1String("1"))
            continue;
        const QString nacionalidad =
            ObtenerCodigoPaisInt(Nacionalidades.CodigoEn(Nacionalidades.Posicion(Celda(cNacionalidad, f))));
        const auto g = [this, f](const char* encabezado) { return CeldaDe(QString::fromUtf8(encabezado), f).trimmed(); };
        // All conditions of a row are worked out before any is looked at, so the order of the
        // table only decides which message wins. The empty birth date stands before the invalid
        // one because an empty text fails both tests.
        const std::pair<bool, const char*> pruebas[] = {
            {g("Tipo Doc.").left(1).trimmed().isEmpty(), "Debe especificar el tipo de documento para todos los boletos seleccionados"},
            {g("Nro. Doc").isEmpty(), "Debe especificar el número de documento para todos los boletos seleccionados"},
            {nacionalidad.trimmed().isEmpty(), "No se encontrol el codigo de Pais Internacional"},
            {g("ApellidoPasajero").isEmpty(), "Debe especificar el apellido para todos los boletos seleccionados"},
            {g("NombrePasajero").isEmpty(), "Debe especificar el nombre para todos los boletos seleccionados"},
            {g("Sexo").isEmpty(), "Debe especificar el sexo para todos los boletos seleccionados"},
            {g("Fecha Nac.").isEmpty(), "Debe especificar la fecha de nacimiento para todos los boletos seleccionados"},
            {!I::FechaNacimiento(g("Fecha Nac.")).isValid(),
             "La fecha de nacimiento debe ser una fecha válida (dd/mm/aaaa) para todos los boletos seleccionados"},
        };
        for (const auto& [falla, mensaje] : pruebas)
            if (falla) {
                FuncionesVarias::MostrarMensaje(QString::fromUtf8(mensaje));
                return false;
            }
    }
    return true;
}

// Copies the agency data of the form into Agencia, adds one record for each ticked row in grid
// order and prints them together.
void frmServiciosPasajerosInt::CargarBoardingPass()
{
    // The tickets of an earlier print are dropped first; otherwise they would come out again with
    // the new ones.
    Agencia.LimpiarBoletos();
    Agencia.PaisAgencia = PaisAgenciaCodigo;
    Agencia.PaisAgenciaDescripcion = PaisAgenciaDescripcion;
    Agencia.SimboloMoneda = MonedaCodigo;
    Agencia.SimboloMonedaCombinacion = MonedaCodigoCombinacion;
    bool alguno = false;
    // The search ends at the first ticked row. It comes before the records are built so that the
    // print is never started with an empty list.
    for (int f = 1; f <= grdPasajeros->MaxRows() && !alguno; ++f)
        alguno = Celda(cImprime, f) == QLatin1String("1");
    if (!alguno) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No ha seleccionado ningún boleto para imprimir "));
        return;
    }
    for (int f = 1; f <= grdPasajeros->MaxRows(); ++f)
        if (Celda(cImprime, f) == QLatin1String("1"))
            Agencia.AgregarBoleto(ArmarBoardingPass(f));
    if (!Agencia.ImprimirBoardingPass())
        FuncionesVarias::MostrarMensaje(QStringLiteral("No se pudo escribir el documento de los boarding pass"));
}

// Runs the checks from the general to the particular: the country of the service, then the data of
// each ticked passenger, and only then the print.
void frmServiciosPasajerosInt::EmitirBoardingPass()
{
    // Code and name are joined by a blank, as in "AR ARGENTINA". With both empty only the blank is
    // left, which the trim in the next step reduces to an empty text.
    const QString pais = CodigoPaisCabeceraOrigen + u' ' + ObtenerNombrePais(CodigoPaisCabeceraOrigen);
    if (!DatosAgencia::ValidarPais2(pais.trimmed()))
        return;
    // Set only once the country has been accepted; a refused one leaves the previous value in
    // place.
    Agencia.Pais = pais;
    if (!ValidarDatosBoardingPass())
        return;
    CargarBoardingPass();
}

// Gives three outcomes: true for a usable file, false with error unset for a file that cannot be
// opened or is incomplete, and false with error set for one with too many groups. The caller picks
// its message by that flag.
bool frmServiciosPasajerosInt::ConfiguracionImpresorasValida(const QString& ruta, bool* error)
{
    namespace I = frmServiciosPasajerosInt_ImpresionInterno;
    *error = false;
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        return false;
    // At most 64 KB are read; anything beyond that is ignored.
    const QStringList campos = I::Campos(archivo.read(64 * 1024));
    // One leading field is followed by groups of three, and the division drops an unfinished
    // group: 10 to 12 fields give 3 groups, 13 give 4 and count as an error. An empty file gives
    // -1 / 3, which is 0.
    const qsizetype grupos = (campos.size() - 1) / 3;
    if (grupos > 3) {
        *error = true;
        return false;
    }
    const char* paises[] = {"AR ARGENTINA", "BR BRASIL", "UY URUGUAY"};
    // This test also guards the indexes below: three groups need at least 10 fields, and the
    // highest index used is 9.
    if (grupos < 3)
        return false;
    // The countries must stand in this very order, at positions 1, 4 and 7, in upper or lower
    // case. The third field of each group, at 3, 6 and 9, must not be empty; the second is not
    // checked.
    for (int g = 0; g < 3; ++g)
        if (campos[1 + g * 3].compare(QLatin1String(paises[g]), Qt::CaseInsensitive) != 0 || campos[3 + g * 3].isEmpty())
            return false;
    return true;
}

// Fills the fields that all card routines share, then those that depend on the routine. Fields a
// routine does not need keep the value they have in a new record.
RegistroTarjeta frmServiciosPasajerosInt::ArmarTarjeta(RutinaTarjeta rutina, int fila)
{
    const auto g = [this, fila](const char* encabezado) { return CeldaDe(QString::fromUtf8(encabezado), fila); };
    // Only the Brazilian routines turn name, document types and nationality into upper case;
    // numbers, birth date and sex go as the grid holds them.
    const bool mayusculas = rutina == RutinaTarjeta::Brasil2 || rutina == RutinaTarjeta::Brasil34;
    const auto u = [mayusculas](const QString& t) { return mayusculas ? t.toUpper() : t; };
    // The international code of the country chosen in a list cell; empty below position 1.
    const auto sel = [this, fila](int col, const ListaCodigos& lista) {
        const int posicion = lista.Posicion(Celda(col, fila));
        return posicion < 1 ? QString() : ObtenerCodigoPaisInt(lista.CodigoEn(posicion));
    };
    RegistroTarjeta r;
    r.ApellidoNombre = u(g("Apellido y Nombre"));
    r.Asiento = g("But");
    r.DocumentoNumero = g("Nro. Doc");
    r.TipoDocumento = u(g("Tipo Doc."));
    r.DocumentoNumero2 = g("Nro Doc 2");
    r.TipoDocumento2 = u(g("Tipo Doc 2"));
    r.FechaNacimiento = g("Fecha Nac.");
    r.Nacionalidad = u(g("Nacionalidad"));
    r.Sexo = g("Sexo");
    // The Brazilian routines write the residence upper-cased and then again as the grid holds it.
    r.PaisResidencia = g("Pais Residencia");
    r.Servicio = g("TarjIntIndentificacion");
    const QString o = g("CodPaisOrigen").toUpper(), d = g("CodPaisDestino").toUpper();
    switch (rutina) {
    // The simple card takes no country codes and no origin, so this branch runs no country query.
    case RutinaTarjeta::Simple:
        r.Empresa = Empresa;
        break;
    case RutinaTarjeta::Brasil2:
    case RutinaTarjeta::Brasil34:
        r.Empresa = EmpresaTransportista;
        r.PaisDestinoOrigen = ObtenerNombrePais(o).toUpper();
        // With origin AR and destination BR the text becomes "ARGENTINA - BRASIL", while model 4
        // keeps "ARGENTINA" alone. The model is read from Tarjetas, so it must be set there before
        // any card is built.
        if (rutina == RutinaTarjeta::Brasil34) {
            if (Tarjetas->TarjetaESModelo != QLatin1String("4"))
                r.PaisDestinoOrigen += QStringLiteral(" - ") + ObtenerNombrePais(d).toUpper();
            r.NumeroInterno = NumeroInterno;
        }
        r.CodigoPaisIntNacionalidad = sel(cNacionalidad, Nacionalidades);
        r.CodigoPaisIntPaisResidencia = sel(cPaisResidencia, PaisesResidencia);
        break;
    case RutinaTarjeta::Uruguay:
        r.CodigoPaisIntNacionalidad = sel(cNacionalidad, Nacionalidades);
        r.CodigoPaisIntPaisResidencia = sel(cPaisResidencia, PaisesResidencia);
        r.Empresa = Empresa;
        // Here the country is the origin of the service, not that of the passenger's own leg as in
        // the Brazilian cards.
        r.PaisDestinoOrigen = ObtenerNombrePais(CodigoPaisCabeceraOrigen);
        r.CodigoPaisDestinoOrigen = ObtenerCodigoPaisInt(CodigoPaisCabeceraOrigen);
        break;
    }
    return r;
}

// The common body of the five card routines: collects a record for each ticked row, then hands
// them over under the given format. esUltima goes on to ImprimirVisas to tell whether another run
// follows.
void frmServiciosPasajerosInt::ImprimirTarjetasPais(int formato, RutinaTarjeta rutina, bool& esUltima)
{
    // The second run of ImprimirTarjetasES uses the same object, so the cards of the first must
    // not stay in the list.
    Tarjetas->LimpiarBoletos();
    for (int f = 1; f <= grdPasajeros->MaxRows(); ++f) {
        if (Celda(cImprime, f) != QLatin1String("1"))
            continue;
        const QString o = CeldaDe(QStringLiteral("CodPaisOrigen"), f).toUpper();
        const QString d = CeldaDe(QStringLiteral("CodPaisDestino"), f).toUpper();
        // A row is refused only when both ends differ from the service. On a service from AR to
        // BR, a passenger from UY to BR is accepted and one from UY to UY is not.
        if (o != CodigoPaisCabeceraOrigen && d != CodigoPaisCabeceraDestino) {
            FuncionesVarias::MostrarMensaje(QStringLiteral("Para el boleto ") + Celda(cBoleto, f)
                                            + QStringLiteral(" no corresponde imprimir Tarjeta de Entrada / Salida"));
            // The refused row is unticked and made active, and the whole run ends without
            // printing. The next run then passes over it, including the second card of the same
            // request.
            grdPasajeros->SetText(cImprime, f, QStringLiteral("0"));
            grdPasajeros->SetActiveCell(cImprime, f);
            return;
        }
        Tarjetas->AgregarBoleto(ArmarTarjeta(rutina, f));
    }
    // The count is 0 when no row is ticked any more, for instance after the first run unticked the
    // only one.
    if (Tarjetas->Cantidad() > 0)
        Tarjetas->ImprimirVisas(QString::number(formato), esUltima);
    else
        FuncionesVarias::MostrarMensaje(QStringLiteral("No se cumplen las condiciones para la impresión"));
}

void frmServiciosPasajerosInt::ImprimirTarjetasBR1(bool& esUltima) { ImprimirTarjetasPais(1, RutinaTarjeta::Simple, esUltima); }
void frmServiciosPasajerosInt::ImprimirTarjetasAR(bool& esUltima) { ImprimirTarjetasPais(4, RutinaTarjeta::Simple, esUltima); }
void frmServiciosPasajerosInt::ImprimirTarjetasBR2(bool& esUltima) { ImprimirTarjetasPais(3, RutinaTarjeta::Brasil2, esUltima); }
// Shares format 3 with the other Brazilian routine; the two differ in the record that ArmarTarjeta
// builds.
void frmServiciosPasajerosInt::ImprimirTarjetasBR34(bool& esUltima) { ImprimirTarjetasPais(3, RutinaTarjeta::Brasil34, esUltima); }
void frmServiciosPasajerosInt::ImprimirTarjetasUY(bool& esUltima) { ImprimirTarjetasPais(2, RutinaTarjeta::Uruguay, esUltima); }

// Argentina and Uruguay ignore the model, whereas Brazil needs one from 1 to 4. Any other pair
// prints nothing and returns false.
bool frmServiciosPasajerosInt::ImprimirTarjetasOpcion(const QString& pais, const QString& modelo, bool& esUltima)
{
    if (pais == QLatin1String("AR"))
        ImprimirTarjetasAR(esUltima);
    else if (pais == QLatin1String("BR") && modelo == QLatin1String("1"))
        ImprimirTarjetasBR1(esUltima);
    else if (pais == QLatin1String("BR") && modelo == QLatin1String("2"))
        ImprimirTarjetasBR2(esUltima);
    else if (pais == QLatin1String("BR") && (modelo == QLatin1String("3") || modelo == QLatin1String("4")))
        ImprimirTarjetasBR34(esUltima);
    else if (pais == QLatin1String("UY"))
        ImprimirTarjetasUY(esUltima);
    else
        return false;
    return true;
}

// Leads from the ticked rows through the printer check, the options dialog and a confirmation to
// one or two card runs. Each step can end the process before anything is printed.
void frmServiciosPasajerosInt::ImprimirTarjetasES()
{
    if (!HayPasajerosSeleccionados())
        return;
    ClsAplicacion* app = Aplicacion();
    // Only module 3 needs the printer file. A module text that is not a number converts to 0 and
    // skips the check.
    if (app->Modulo.trimmed().toInt() == 3) {
        const QString ruta = Plataforma::ArchivoDelPrograma(QStringLiteral("ImpresorasTES.Zolm"));
        if (!QFile::exists(ruta)) {
            Plataforma::MsgBox(QStringLiteral("No hay configurada una Impresora para E/S"), vb::vbOKOnly, QStringLiteral("Error Impresora"), this);
            return;
        }
        bool error = false;
        if (!ConfiguracionImpresorasValida(ruta, &error)) {
            if (error)
                FuncionesVarias::MostrarMensaje(
                    QStringLiteral("Se produjo un error al Imprimir las tarjetas de E/S. Vuelva a intentarlo"));
            else
                Plataforma::MsgBox(QStringLiteral("Verifique la configuración para la impresión de Tarjetas de E/S\r\n(archivo sin registros?)"),
                                   vb::vbOKOnly, QString(), this);
            return;
        }
    }
    std::unique_ptr<Ventana> opciones = RegistroVentanas::Crear("frmServiciosPasajerosIntConfig", this);
    if (!opciones)
        return;
    const QString origen = CodigoPaisCabeceraOrigen, destino = CodigoPaisCabeceraDestino;
    // The first card is proposed for the country of origin and the second for that of destination.
    // The values are set before Design and before the dialog is shown.
    opciones->Fijar("Empresa", Empresa)
        .Fijar("Servicio", Servicio)
        .Fijar("Fecha", Fecha)
        .Fijar("CabeceraOrigen", origen + u' ' + ObtenerNombrePais(origen))
        .Fijar("CabeceraDestino", destino + u' ' + ObtenerNombrePais(destino))
        .Fijar("Opcion1PaisCodigo", TarjetaMigratoria::PaisPredeterminado(origen, app->Servidor))
        .Fijar("Opcion2PaisCodigo", TarjetaMigratoria::PaisPredeterminado(destino, app->Servidor))
        .Fijar("ImprimeTarjetaOpc1", true)
        .Fijar("ImprimeTarjetaOpc2", TarjetaMigratoria::SegundaTarjetaPredeterminada(origen, destino));
    opciones->Design();
    if (!opciones->Leer("bCargarDatos").toBool()) {
        opciones->Descargar();
        return;
    }
    Plataforma::MostrarModal(opciones.get());
    // The dialog must stay loaded while its answers are read below, so from here on each way out
    // goes through this function.
    const auto fin = [&opciones] { opciones->Descargar(); };
    if (opciones->Leer("Result").toInt() != 6)
        return fin();
    int n = 0;
    for (int f = 1; f <= grdPasajeros->MaxRows(); ++f)
        if (Celda(cImprime, f) == QLatin1String("1"))
            ++n;
    const bool opc1 = opciones->Leer("ImprimeTarjetaOpc1").toBool(), opc2 = opciones->Leer("ImprimeTarjetaOpc2").toBool();
    const QString pais1 = opciones->Leer("Opcion1PaisCodigo").toString(), modelo1 = opciones->Leer("Opcion1Modelo").toString();
    const QString pais2 = opciones->Leer("Opcion2PaisCodigo").toString(), modelo2 = opciones->Leer("Opcion2Modelo").toString();
    // A country without a name in the residence list is shown by its code, so the question never
    // has a gap where a country code was chosen.
    const QString texto =
        TarjetaMigratoria::Confirmacion(n, opc1, opc2, ObtenerNombrePais(pais1).isEmpty() ? pais1 : ObtenerNombrePais(pais1), modelo1,
                                        ObtenerNombrePais(pais2).isEmpty() ? pais2 : ObtenerNombrePais(pais2), modelo2);
    if (Plataforma::MsgBox(texto, vb::vbOKCancel + vb::vbInformation, QStringLiteral("Zolm - Tráfico"), this) != vb::vbOK)
        return fin();
    if (opc1) {
        // Country and model go into Tarjetas before the run, because ArmarTarjeta reads the model
        // while it builds the records.
        Tarjetas->Pais = pais1;
        Tarjetas->TarjetaESModelo = modelo1;
        // With both cards chosen the first run passes false and the second true; with the first
        // alone this is already true.
        bool ultima = !opc2;
        ImprimirTarjetasOpcion(pais1, modelo1, ultima);
    }
    if (opc2) {
        Tarjetas->Pais = pais2;
        Tarjetas->TarjetaESModelo = modelo2;
        bool ultima = true;
        ImprimirTarjetasOpcion(pais2, modelo2, ultima);
    }
    // Cards of a first run whose second wrote nothing are still written.
    if (Tarjetas->Pendientes()) {
        // The list is emptied so that this closing call, with no format and marked as the last,
        // adds no cards of its own.
        Tarjetas->LimpiarBoletos();
        Tarjetas->ImprimirVisas(QString(), true);
    }
    fin();
}
