/*
 * Loads the rules that say which passenger data are required, applies the document number mask and
 * saves the rules edited in a grid. Loading runs a query through m_app, and Leer copies its rows
 * into the members; ConvertirNroDocumento uses the FormatoDocumento that arrives this way. Each
 * save first locates the grid's columns, then builds one batch that clears the temporary rows,
 * fills them and applies them. Enviar runs the batch and reports success only when its answers are
 * accepted.
 */
#include "clsPasajerosParametros.h"

#include <QList>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "app/RespuestaGrabacion.h"
#include "db/Odbc.h"
#include "platform/vaSpread.h"
#include "ui/CursorEspera.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"

namespace {
namespace clsPasajerosParametrosInterno {

// "0" gives 0; any other value, an empty one included, 1.
int Bandera(const QString& valor) { return valor == QLatin1String("0") ? 0 : 1; }

// The rules grid's columns by header, in the order the rows are sent; false,
// after a message, when the grid lacks one of them.
bool Columnas(const vaSpread* grilla, std::initializer_list<const char*> titulos, QList<int>& columnas)
{
    // The order of titulos becomes the order of the values in each call, so it must follow the
    // parameters the call expects.
    columnas.clear();
    for (const char* titulo : titulos) {
        QString nombre = QString::fromUtf8(titulo);
        const int col = FuncionesVarias::GrillaBuscarColumna(grilla, nombre);
        // Grid columns count from 1, so anything lower means not found. The first missing title
        // stops the search, and the save ends before anything is sent.
        if (col < 1) {
            FuncionesVarias::MostrarMensaje(QStringLiteral("La grilla de reglas no tiene la columna ") + QString::fromUtf8(titulo));
            return false;
        }
        columnas << col;
    }
    return true;
}

// One temporary row per rules-grid row, the named columns' trimmed texts in order.
void FilasReglas(LoteLlamadas& lote, const vaSpread* grilla, const QList<int>& columnas)
{
    // Rows also count from 1, with MaxRows included; blank rows are sent like any other.
    for (int fila = 1; fila <= grilla->MaxRows(); ++fila) {
        Llamada alta(QStringLiteral("Pasajeros_Parametros_Campos_Tmp_Alta"));
        for (const int col : columnas)
            alta.Texto(grilla->GetText(col, fila).trimmed());
        lote << alta;
    }
}

// The companies ticked in column 1 ("1" exactly), from column 2, trimmed.
QStringList EmpresasMarcadas(const vaSpread* grilla)
{
    QStringList empresas;
    for (int fila = 1; fila <= grilla->MaxRows(); ++fila)
        if (grilla->GetText(1, fila) == QLatin1String("1"))
            empresas << grilla->GetText(2, fila).trimmed();
    return empresas;
}

} // namespace clsPasajerosParametrosInterno
} // namespace

QString clsPasajerosParametros::FormatosDocumentos()
{
    // A tab follows each entry, the empty first and last ones included, so the text starts with
    // one tab and ends with two.
    QString texto;
    for (const char* m : {"", "########", "##.###.###", "##,###,###", "##-###-###", ""})
        texto += QString::fromLatin1(m) + QChar(9);
    return texto;
}

QString clsPasajerosParametros::ConvertirNroDocumento(const QString& numero) const
{
    const QString& mascara = FormatoDocumento;
    // A number longer than the mask is cut to the mask's length and gets no separators: with
    // "##.###.###", ten characters remain. An empty mask leaves the number whole.
    if (numero.size() > mascara.size())
        return mascara.isEmpty() ? numero : numero.left(mascara.size());
    // The separators from the right end, each with the characters at its right.
    QList<std::pair<QChar, qsizetype>> separadores;
    // For "##.###.###" this gives a dot with 3 characters to its right, then a dot with 7; the 7
    // includes the first dot.
    for (qsizetype i = mascara.size() - 1; i >= 0; --i)
        if (mascara[i] != u'#')
            separadores.append({mascara[i], mascara.size() - 1 - i});
    // A mask of # signs alone, such as "########", limits the length but changes nothing else.
    if (separadores.isEmpty())
        return numero;
    // Separators already typed are removed first, so formatting a formatted number does not double
    // them.
    QString limpio = numero;
    for (const auto& s : separadores)
        limpio.remove(s.first);
    // Working from the right matters, because each count includes the separators already inserted.
    // "12345678" becomes "12345.678" and then "12.345.678"; "1234" stops at "1.234", since its 5
    // characters do not exceed 7.
    for (const auto& [separador, derecha] : separadores)
        if (limpio.size() > derecha)
            limpio.insert(limpio.size() - derecha, separador);
    return limpio;
}

// The caller names the column holding the flag, as the two loaders read different ones. Rows are
// matched by their exact text in Campo: an unknown one is ignored, and a member whose row does not
// come keeps the value it had.
void clsPasajerosParametros::Leer(const char* columnaObligatorio)
{
    namespace I = clsPasajerosParametrosInterno;
    const QString obligatorio = QString::fromLatin1(columnaObligatorio);
    m_app->MoveFirst();
    for (int i = 0; i < m_app->cantidad(); ++i, m_app->MoveNext()) {
        const QString campo = m_app->Campo(QStringLiteral("Campo"));
        const int requerido = I::Bandera(m_app->Campo(obligatorio));
        // Plain ASCII titles can use QLatin1String; those with an accent or º need QStringLiteral,
        // because Latin-1 would read their UTF-8 bytes as separate characters.
        if (campo == QLatin1String("Tipo de Documento"))
            TipoDocumento = requerido;
        else if (campo == QLatin1String("Fecha de Nacimiento"))
            FechaNacimiento = requerido;
        else if (campo == QLatin1String("Nacionalidad"))
            Nacionalidad = requerido;
        else if (campo == QLatin1String("Estado Civil"))
            EstadoCivil = requerido;
        else if (campo == QStringLiteral("Teléfono"))
            Telefono = requerido;
        else if (campo == QLatin1String("Sexo"))
            Sexo = requerido;
        else if (campo == QLatin1String("E-Mail"))
            Email = requerido;
        else if (campo == QStringLiteral("Nº de Documento")) {
            NroDocumento = requerido;
            // This row also brings the mask that ConvertirNroDocumento applies, so numbers are
            // formatted only after a load.
            FormatoDocumento = m_app->Campo(QStringLiteral("Formato"));
        } else if (campo == QLatin1String("Nombres")) {
            Nombres = requerido;
            // The capitals flag is read for first names and surnames only.
            NombreMayus = I::Bandera(m_app->Campo(QStringLiteral("Mayusculas")));
        } else if (campo == QLatin1String("Apellidos")) {
            Apellidos = requerido;
            ApellidoMayus = I::Bandera(m_app->Campo(QStringLiteral("Mayusculas")));
        }
    }
}

void clsPasajerosParametros::CargarParametros2(const QString& empresa, const QString& tipoServicio, const QString& tipoOperacion)
{
    // When the query fails, Leer is skipped and the members stay as they were.
    if (m_app->ConsultarSQL(
            Llamada(QStringLiteral("Pasajeros_Parametros_Configuracion_Consulta")).Texto(empresa).Texto(tipoServicio).Texto(tipoOperacion)))
        Leer("Obligatorio");
}

void clsPasajerosParametros::CargarParametros()
{
    if (m_app->ConsultarSQL(Llamada(QStringLiteral("Pasajeros_Parametros_Configuracion_Consulta"))))
        Leer("Opcional");
}

bool clsPasajerosParametros::Enviar(const LoteLlamadas& lote)
{
    ClsAplicacion& app = *m_app;
    CursorEspera espera;
    // filas goes with the current answer and is renewed at each step, since
    // RespuestaGrabacion::Leer needs it to interpret that answer.
    bool filas = app.ConsultarSQLMR(false, lote, false);
    // If the batch itself failed there are no answers to judge, so it ends before the loop.
    if (!Db::Exito(app.RetornoEjecucion()))
        return false;
    // Every answer of the batch, one per company: any that is not a success
    // fails the save, the first refusal's message shown.
    bool exito = true;
    for (;;) {
        app.MoveFirst();
        const RespuestaGrabacion r = RespuestaGrabacion::Leer(app, filas);
        if (!r.Aceptada()) {
            // exito is still true only at the first failure, so at most one refusal message
            // appears. The loop carries on after it to read the remaining answers.
            if (exito && r.EstadoRespuesta() == RespuestaGrabacion::Estado::Rechazada)
                FuncionesVarias::MostrarMensaje(r.Mensaje());
            exito = false;
        }
        if (!app.HayMasResultados())
            break;
        filas = app.ConsultarSQLMR(false, Sentencia::Pendiente(), false);
    }
    // The execution result is checked again because a later statement of the batch can fail after
    // the first one succeeded.
    if (!exito || !Db::Exito(app.RetornoEjecucion()))
        return false;
    FuncionesVarias::MostrarMensaje(QStringLiteral("Modificación Exitosa"));
    return true;
}

bool clsPasajerosParametros::Grabar(const vaSpread* reglas)
{
    QList<int> columnas;
    if (!clsPasajerosParametrosInterno::Columnas(reglas, {"ParametrosModeloId", "Obligatorio", "Formato", "Mayúsculas"}, columnas))
        return false;
    // The final call carries only the user, so the rules have to be in the temporary rows before
    // it. Two rules make four calls: clear, two rows, apply.
    LoteLlamadas lote;
    lote << Llamada(QStringLiteral("Pasajeros_Parametros_Campos_Tmp_Limpiar"));
    clsPasajerosParametrosInterno::FilasReglas(lote, reglas, columnas);
    lote << Llamada(QStringLiteral("Pasajeros_Parametros_Alta")).Texto(m_app->Usuario);
    return Enviar(lote);
}

bool clsPasajerosParametros::Grabar2(const vaSpread* reglas, const QString& tipoServicio, const vaSpread* empresas)
{
    namespace I = clsPasajerosParametrosInterno;
    QList<int> columnas;
    if (!I::Columnas(reglas, {"ModeloId", "ObligatorioVenta", "ObligatorioReserva", "Formato", "Mayúsculas"}, columnas))
        return false;
    LoteLlamadas lote;
    lote << Llamada(QStringLiteral("Pasajeros_Parametros_Campos_Tmp_Limpiar"));
    I::FilasReglas(lote, reglas, columnas);
    // The temporary rows are filled once and applied once per ticked company: 10 rules and 2
    // companies make 1 + 10 + 2 = 13 calls. With no company ticked, the batch contains no apply
    // call.
    for (const QString& empresa : I::EmpresasMarcadas(empresas))
        lote << Llamada(QStringLiteral("Pasajeros_Parametros_Alta")).Texto(empresa).Texto(tipoServicio).Texto(m_app->Usuario);
    return Enviar(lote);
}

bool clsPasajerosParametros::Grabar3(const vaSpread* reglas, const QString& tipoServicio, const vaSpread* empresas,
                                     const vaSpread* columnasVenta)
{
    namespace I = clsPasajerosParametrosInterno;
    QList<int> columnas;
    if (!I::Columnas(reglas, {"ModeloId", "ObligatorioVenta", "ObligatorioReserva", "Formato", "Mayúsculas"}, columnas))
        return false;
    // Both clearing calls are kept in variables because they open the batch and also close it.
    const Llamada limpiarReglas(QStringLiteral("Pasajeros_Parametros_Campos_Tmp_Limpiar"));
    const Llamada limpiarColumnas(QStringLiteral("Pasajeros_Parametros_Ventas_Columnas_tmp_Limpiar"));
    LoteLlamadas lote;
    lote << limpiarReglas << limpiarColumnas;
    I::FilasReglas(lote, reglas, columnas);
    // The grid's second column is sent first, then the first and the third; this order belongs to
    // the call and not to the screen.
    for (int fila = 1; fila <= columnasVenta->MaxRows(); ++fila)
        lote << Llamada(QStringLiteral("Pasajeros_Parametros_Ventas_Columnas_tmp_Alta"))
                    .Texto(columnasVenta->GetText(2, fila).trimmed())
                    .Texto(columnasVenta->GetText(1, fila).trimmed())
                    .Texto(columnasVenta->GetText(3, fila).trimmed());
    for (const QString& empresa : I::EmpresasMarcadas(empresas))
        lote << Llamada(QStringLiteral("Pasajeros_Parametros_Alta3")).Texto(empresa).Texto(tipoServicio).Texto(m_app->Usuario);
    // Clearing comes after the last company, since each apply call needs the rows still in place.
    // With 10 rules, 4 sale columns and 2 companies the batch has 2 + 10 + 4 + 2 + 2 = 20 calls.
    lote << limpiarReglas << limpiarColumnas;
    return Enviar(lote);
}
