/*
 * Queries a settlement in two result sets, headers and closings, and prints a receipt document for
 * each header and copy. Imprimir drives it: it gathers the rows as name-to-text records, picks the
 * closings that belong to a header, loads the company's picture and hands the bundle to
 * ImprimirDocumento. That function lays the page out from top to bottom through the row helpers,
 * which share the printer's column list and leave it empty after each row. Printing errors are
 * thrown as ErrorImpresion and end in Imprimir, which turns them into a message and false.
 */
#include "ComprobantePEVM.h"

#include <QFile>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "operations/printing/SuperficieImpresion.h"
#include "operations/printing/acpPrinter.h"
#include "platform/ArchivosPrograma.h"
#include "platform/Importe.h"
#include "platform/Mensajes.h"
#include "platform/RelojSistema.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Imagenes.h"

namespace {
namespace ComprobantePEVMInterno {

// These names serve twice: as the columns read from the result set and as the keys of the record.
// A key that the layout asks for but that is not listed here would print as empty text, because
// QHash::value answers a default string.
const QStringList kCabecera = {
    "Empresa", "AgenciaPEVM", "AgenciaPEVMDesc", "AgenciaInt", "AgenciaIntDesc", "UsuarioPEVM", "PersonalPEVMLegajo",
    "PersonalPEVMNombre", "EmpresaDescripcion", "EmpresaCUIT", "EmpresaDomicilio", "EmpresaLocalidad",
    "EmpresaProvincia", "EmpresaDomicilioLegal", "EmpresaLocalidadLegal", "EmpresaProvinciaLegal", "EmpresaIIBB",
    "EmpresaIVA", "EmpresaInicioActividades", "EmpresaFAX", "PaisAgencia", "MonedaAgencia", "RecibioLegajo",
    "RecibioNombre", "RendidoFecha", "SaldoTotal"};
const QStringList kCierre = {"Empresa", "AgenciaPEVM", "AgenciaInt", "UsuarioPEVM",
                             "Servicio", "CierreCajaNro", "FechaCierre", "Saldo"};

// The fields of a sequential file written with Write #: commas or line
// breaks between them, a quoted field may hold commas.
QStringList CamposSecuenciales(const QString& texto)
{
    // The text 1,"A, B",7 gives the three fields 1 / A, B / 7. Unquoted fields are trimmed, quoted
    // ones keep their blanks, and two commas in a row give an empty field. A separator at the very
    // end adds no further field.
    QStringList campos;
    qsizetype i = 0;
    const qsizetype n = texto.size();
    while (i < n) {
        while (i < n && (texto[i] == u' ' || texto[i] == u'\t'))
            ++i;
        QString campo;
        if (i < n && texto[i] == u'"') {
            const qsizetype fin = texto.indexOf(u'"', i + 1);
            // A quote that is never closed takes the whole rest of the text as its field.
            campo = texto.mid(i + 1, (fin < 0 ? n : fin) - i - 1);
            i = fin < 0 ? n : fin + 1;
            // Whatever stands between the closing quote and the next separator is dropped.
            while (i < n && texto[i] != u',' && texto[i] != u'\n' && texto[i] != u'\r')
                ++i;
        } else {
            const qsizetype inicio = i;
            while (i < n && texto[i] != u',' && texto[i] != u'\n' && texto[i] != u'\r')
                ++i;
            campo = texto.mid(inicio, i - inicio).trimmed();
        }
        campos << campo;
        // CR LF must count as one separator. Taken as two, it would add an empty field at each
        // line end and shift the groups of three that RutinaImpresion counts on.
        if (i < n && texto[i] == u'\r' && i + 1 < n && texto[i + 1] == u'\n')
            ++i;
        if (i < n)
            ++i;
    }
    return campos;
}

void Fila(acpPrinter& p, const QList<std::tuple<QString, int, bool>>& textos, float tamano)
{
    // All cells of one row are queued first and printed together. The list is cleared afterwards
    // because the next row adds to the same one.
    for (const auto& [texto, x, negrita] : textos)
        p.Cols().Add(texto, x, 0, negrita, tamano);
    p.ImpCols(0);
    p.Cols().Clear();
}

void Fila(acpPrinter& p, const QString& texto, int x, bool negrita, float tamano)
{
    Fila(p, {{texto, x, negrita}}, tamano);
}

void Blanco(acpPrinter& p, float tamano)
{
    Fila(p, QStringLiteral(" "), 0, false, tamano);
}

void Partido(acpPrinter& p, const QString& texto, int ancho, int x, bool negrita, float tamano)
{
    // An empty text gives no lines, so no row is printed and the cursor stays where it is.
    for (const QString& linea : ComprobantePEVM::DividirLineas(texto, ancho))
        Fila(p, linea, x, negrita, tamano);
}

QString SinBlancosAlFinal(QString texto)
{
    // Cuts spaces at the end alone; leading blanks stay, which trimmed() would remove too.
    while (texto.endsWith(u' '))
        texto.chop(1);
    return texto;
}

} // namespace ComprobantePEVMInterno
} // namespace

namespace ComprobantePEVM {

QString RutinaImpresion(const QString& archivo, const QString& empresa)
{
    // Field 0 is skipped and the rest is read in groups of three: company, a value not used here,
    // routine. With the fields 9, ABC, x, 5 the company ABC01 gets "5", since the first three
    // characters decide. The first match wins.
    QFile f(archivo);
    if (empresa.isEmpty() || !f.open(QIODevice::ReadOnly))
        return QString();
    const QStringList campos = ComprobantePEVMInterno::CamposSecuenciales(QString::fromLatin1(f.readAll()));
    f.close();
    // The bound i + 2 < size leaves out a last group that is cut short, so campos[i + 2] always
    // exists.
    for (qsizetype i = 1; i + 2 < campos.size(); i += 3)
        if (campos[i].left(3) == empresa.left(3))
            return campos[i + 2];
    return QString();
}

QString ArchivoImpresoras(const ClsAplicacion& app)
{
    // In the Zolmnet mode the name starts with the first three characters of the session's
    // company, so ABC01 reads ABCImpresoras.Zolm; otherwise one common name is used.
    const QString nombre = ClsAplicacion::EjecucionZolmnet() ? app.Empresa.left(3) + QStringLiteral("Impresoras.Zolm")
                                                             : QStringLiteral("Impresoras.Zolm");
    return Plataforma::ArchivoDelPrograma(nombre);
}

QStringList DividirLineas(const QString& texto, int ancho)
{
    // With ancho 8, "HOLA MUNDO" first takes "HOLA MUN". That would cut a word, so it goes back to
    // the blank and yields "HOLA", then "MUNDO". An empty text or an ancho of zero or less gives
    // an empty list.
    QStringList lineas;
    qsizetype inicio = 0;
    const qsizetype n = texto.size();
    while (inicio < n && ancho > 0) {
        QString linea;
        if (n - inicio <= ancho) {
            linea = texto.mid(inicio);
        } else {
            const QString tramo = texto.mid(inicio, ancho);
            const QChar ultimo = tramo.back(), siguiente = texto.at(inicio + ancho);
            // The full width can be kept when it ends in a separator or when a blank follows, as
            // no word is broken then.
            if (QStringLiteral(" ,.-").contains(ultimo) || siguiente == u' ') {
                linea = tramo;
            } else {
                // A blank is preferred even if a comma or hyphen stands further right; those are
                // tried when the stretch has no blank. The separator stays on the line it ends,
                // and a stretch without any is cut at the full width.
                qsizetype corte = tramo.lastIndexOf(u' ');
                if (corte < 0)
                    corte = tramo.lastIndexOf(u',');
                if (corte < 0)
                    corte = tramo.lastIndexOf(u'-');
                linea = corte < 0 ? tramo : tramo.left(corte + 1);
            }
        }
        lineas << linea.trimmed();
        // The step is the length before trimming, so blanks removed from the printed line still
        // count as consumed. A line holds at least one character here, which guarantees that the
        // loop ends.
        inicio += linea.size();
    }
    return lineas;
}

QString Monto(const QString& moneda, const QString& valor)
{
    // The amount is held in ten-thousandths, so minus 12.5 is -125000. The number is formatted
    // from its absolute value and the sign goes in front of the currency, giving "-$" and the
    // figure rather than "$-".
    const Importe importe = Importe::LeerO(valor);
    const QString numero = Importe::DeDiezmilesimos(std::abs(importe.Diezmilesimos())).Mostrado(2, false);
    return (importe.Diezmilesimos() < 0 ? QStringLiteral("-") : QString()) + moneda + numero;
}

void ImprimirDocumento(acpPrinter& p, const Documento& d)
{
    namespace I = ComprobantePEVMInterno;
    const Registro& c = d.cabecera;
    const QString moneda = c.value(QStringLiteral("MonedaAgencia"));
    // Mend: the original printed on past the page's end and lost what fell off it; the receipt
    // now goes on on a new page (on a roll the driver's page is just as long, so it goes on there too).
    const QMetaObject::Connection salto = QObject::connect(&p, &acpPrinter::SaltoHoja, &p, [&p] {
        // Moving the cursor to the top border makes the next row start at the head of the new page
        // instead of at the old height.
        p.NewPage();
        p.SetY(p.Borde().Superior);
    });
    p.SetY(0);
    I::Blanco(p, 8);
    const bool conLogo = !d.logo.isNull();
    if (conLogo) {
        // The width is fixed at 70 and the height is worked out from the picture by the call
        // below, which changes both by reference.
        float ancho = 70, alto = 0;
        QString archivo;
        FuncionesVarias::CalcularTamanoImagen(ancho, alto, d.logo, archivo);
        p.Impresora().PaintPicture(d.logo, p.x(), p.y(), ancho, alto);
        // The cursor is moved down by the picture's height so that the rows that follow start
        // below it.
        p.AddY(alto);
        I::Blanco(p, 8);
    }
    // The first pass prints the company's legal and tax data, the second goes straight from the
    // name to the title. From there on both are alike except for the copy label at the foot.
    for (int copia = 1; copia <= 2; ++copia) {
        // The name is split at 20 characters because it prints large: size 10 under a logo, 12
        // where it heads the receipt without one.
        I::Partido(p, c.value(QStringLiteral("EmpresaDescripcion")), 20, 1, true, copia == 1 && conLogo ? 10 : 12);
        if (copia == 1) {
            if (!c.value(QStringLiteral("EmpresaDomicilioLegal")).trimmed().isEmpty()) {
                I::Fila(p, QStringLiteral("Domicilio Legal: ") + c.value(QStringLiteral("EmpresaDomicilioLegal")), 1, false, 8);
                I::Fila(p, (c.value(QStringLiteral("EmpresaLocalidadLegal")).trimmed().toLower() + QStringLiteral(" - ")
                            + c.value(QStringLiteral("EmpresaProvinciaLegal")).toLower().trimmed()).left(51),
                        1, false, 8);
            }
            // The country decides just the label of the tax number: RUT for UY, CUIT for anything
            // else, including an empty country.
            const bool uruguay = c.value(QStringLiteral("PaisAgencia")).trimmed() == QLatin1String("UY");
            I::Fila(p, (uruguay ? QStringLiteral("RUT: ") : QStringLiteral("CUIT: ")) + c.value(QStringLiteral("EmpresaCUIT")), 1, false, 8);
            I::Fila(p, QStringLiteral("IIBB: ") + c.value(QStringLiteral("EmpresaIIBB")), 1, false, 8);
            I::Partido(p, QStringLiteral("Fec. Inicio Actividades: ") + c.value(QStringLiteral("EmpresaInicioActividades")), 42,
                       1, false, 8);
        }
        I::Blanco(p, 10);
        I::Fila(p, QStringLiteral("RENDICIÓN DE CIERRES DE CAJA PEVM"), 1, true, 10);
        I::Blanco(p, 10);
        const QString agencia = QStringLiteral("Agencia: ") + d.agencia + QStringLiteral(" - ")
                                + I::SinBlancosAlFinal(c.value(QStringLiteral("AgenciaIntDesc")));
        const QString recibe = QStringLiteral("Recibe: ") + d.usuario;
        // Mend: an agency text that reaches the receiver's column no longer prints over it;
        // the receiver goes on the next line, at its column.
        SuperficieImpresion& s = p.Impresora();
        // TextWidth depends on the current font, so the row's own font, bold 8, is set for the
        // measurement and the former one is put back afterwards.
        const bool negrita = s.FontBold();
        const double tamano = s.FontSize();
        s.SetFontBold(true);
        s.SetFontSize(8);
        // The agency starts at column 1 and the receiver at 40. A width of 38 ends at 39 and fits;
        // 39 would reach 40 and sends the receiver to its own row.
        const bool cabe = 1 + s.TextWidth(agencia) < 40;
        s.SetFontBold(negrita);
        s.SetFontSize(tamano);
        if (cabe) {
            I::Fila(p, {{agencia, 1, true}, {recibe, 40, true}}, 8);
        } else {
            I::Fila(p, agencia, 1, true, 8);
            I::Fila(p, recibe, 40, true, 8);
        }
        I::Fila(p, QStringLiteral("Agencia PEVM: ") + c.value(QStringLiteral("AgenciaPEVM")) + QStringLiteral(" - ")
                       + I::SinBlancosAlFinal(c.value(QStringLiteral("AgenciaPEVMDesc"))),
                1, true, 8);
        I::Fila(p, QStringLiteral("Personal PEVM: "), 1, true, 8);
        I::Fila(p, c.value(QStringLiteral("PersonalPEVMLegajo")) + QStringLiteral(" - ") + c.value(QStringLiteral("PersonalPEVMNombre")),
                1, true, 8);
        I::Blanco(p, 10);
        I::Fila(p, {{QStringLiteral("Cierre"), 1, true}, {QStringLiteral("F/Cierre"), 20, true}, {QStringLiteral("Saldo"), 45, true}}, 10);
        for (const Registro& k : d.cierres)
            I::Fila(p,
                    {{k.value(QStringLiteral("CierreCajaNro")), 1, false},
                     {k.value(QStringLiteral("FechaCierre")), 20, false},
                     {Monto(moneda, k.value(QStringLiteral("Saldo"))), 45, false}},
                    8);
        I::Fila(p, {{QStringLiteral("TOTAL: "), 20, true}, {Monto(moneda, c.value(QStringLiteral("SaldoTotal"))), 45, true}}, 8);
        I::Blanco(p, 8);
        I::Fila(p, QStringLiteral("Servicios:"), 1, true, 8);
        // The services run in the same order as the closings above, one row per closing, so a
        // service shared by two closings appears twice.
        for (const Registro& k : d.cierres)
            I::Fila(p, k.value(QStringLiteral("Servicio")), 1, false, 8);
        I::Blanco(p, 10);
        I::Fila(p, QStringLiteral("Fecha Rendición: ") + d.ahora.toString(QStringLiteral("dd/MM/yyyy HH:mm")), 1, true, 8);
        // These blank rows leave the room for the signature.
        for (int i = 0; i < 3; ++i)
            I::Blanco(p, 8);
        p.AddY(1);
        I::Fila(p, QStringLiteral("FIRMA PERSONAL PEVM/RECEPTOR"), 20, true, 8);
        I::Blanco(p, 8);
        p.AddY(1);
        I::Fila(p, copia == 1 ? QStringLiteral("COPIA PERSONAL PEVM") : QStringLiteral("COPIA AG. RECEPTORA"), 1, false, 8);
        I::Fila(p, QString(37, u'_'), 1, false, 8);
    }
    // Imprimir uses the same printer for several documents. Without this, each one would leave its
    // handler behind and a later page end would run NewPage once per handler.
    QObject::disconnect(salto);
}

bool Imprimir(ClsAplicacion& app, const QString& conexion, int copias, const QString& titulo, QWidget* padre)
{
    namespace I = ComprobantePEVMInterno;
    try {
        acpPrinter p;
        p.KillDoc();
        QList<Registro> cabeceras, cierres;
        const Llamada consulta = Llamada(QStringLiteral("PEVM_Cierres_Caja_Rendicion_Imprimir"))
                                     .Texto(QString())
                                     .Texto(app.Agencia)
                                     .Texto(app.Usuario)
                                     .Texto(conexion);
        if (app.ConsultarSQLMR(false, consulta, true)) {
            for (int i = 0; i < app.cantidad(); ++i, app.MoveNext()) {
                Registro r;
                for (const QString& campo : I::kCabecera)
                    r.insert(campo, app.Campo(campo));
                cabeceras << r;
            }
            // The closings come as a second result set of the same call, so the header rows must
            // be read to their end first.
            if (app.HayMasResultados(false) && app.ConsultarSQLMR(false, Sentencia::Pendiente(), false))
                for (int i = 0; i < app.cantidad(); ++i, app.MoveNext()) {
                    Registro r;
                    for (const QString& campo : I::kCierre)
                        r.insert(campo, app.Campo(campo));
                    cierres << r;
                }
            app.HayMasResultados(true);
        }
        // A failed query and one without headers both end up here and get the same message.
        if (cabeceras.isEmpty()) {
            Plataforma::MsgBox(QStringLiteral("Ha ocurrido un error al consultar las rendiciones a imprimir"),
                               vb::vbExclamation | vb::vbOKOnly, titulo, padre);
            return false;
        }
        for (const Registro& c : cabeceras) {
            Documento d;
            d.cabecera = c;
            // A closing belongs to the header with the same company and the same on-board user.
            // One that matches no header is not printed.
            for (const Registro& k : cierres)
                if (k.value(QStringLiteral("Empresa")) == c.value(QStringLiteral("Empresa"))
                    && k.value(QStringLiteral("UsuarioPEVM")) == c.value(QStringLiteral("UsuarioPEVM")))
                    d.cierres << k;
            d.agencia = app.Agencia;
            d.usuario = app.Usuario;
            for (int copia = 1; copia <= copias; ++copia) {
                // A printer that rejects one of these settings does not stop the receipt: the
                // error is dropped, the remaining settings of the block are skipped and printing
                // goes on.
                try {
                    p.SetOrientation(1);
                    p.InterLinea = 1;
                    p.SetCalidad(-1);
                } catch (const ErrorImpresion&) {
                }
                const QString rutina = RutinaImpresion(ArchivoImpresoras(app), c.value(QStringLiteral("Empresa")));
                bool numero = true;
                // No routine counts as 0 and is valid. A text such as "A1" is not a number, so it
                // throws and ends the whole run in the outer handler, while " 12 " is accepted as
                // 12.
                const int id = rutina.isEmpty() ? 0 : rutina.trimmed().toInt(&numero);
                if (!numero)
                    throw ErrorImpresion(13, QStringLiteral("No coinciden los tipos"));
                FuncionesVarias::CargarImagenesRutinaImpresion(c.value(QStringLiteral("Empresa")), id);
                // The document is reused for all copies of a header, so the picture is emptied
                // before the next is asked for; a null image means a receipt without logo.
                d.logo = QImage();
                FuncionesVarias::ObtenerImagenImpresion(d.logo, QStringLiteral("Imagen__1"),
                                                        QStringLiteral("Imagen__Default_Termica"), false);
                // The clock is read for each document, so two copies may show different minutes.
                d.ahora = RelojSistema::Ahora();
                ImprimirDocumento(p, d);
                p.EndDoc();
            }
            p.KillDoc();
        }
        return true;
    } catch (const ErrorImpresion&) {
        Plataforma::MostrarMensaje(QStringLiteral("Ocurrio un error al imprimir el comprobante de confirmación"));
        // Documents already ended before the error are not taken back, so false can also mean that
        // part of them was printed.
        return false;
    }
}

} // namespace ComprobantePEVM
