/*
 * Runs a client's call text against one SQLite connection and gathers what it produces as an
 * ordered list of events. A text is parsed whole, then run in a single transaction: first as a
 * reader that never waits for the write lock and, if it meets that lock busy, once more from the
 * start as a writer. Each call gets its own variables, and its SQL statements are prepared once
 * per connection and sorted by their column names into plain statements, result sets and
 * directives. Failures travel as one exception type up to the transaction code, which turns them
 * into an error event and rolls back.
 */
#include "Sesion.h"

#include <QHash>
#include <atomic>
#include <chrono>
#include <sqlite3.h>
#include <thread>
#include <unordered_map>

#include "Conexion.h"
#include "Dialecto.h"
#include "Llamadas.h"
#include "Procedimientos.h"
#include "SesionesServidor.h"
#include "TiposSql.h"

namespace Servidor {

namespace {

// Thrown by FallarCon and Motor::Fallar and caught in CorrerTexto. The code stays 0 for failures
// the engine raises itself, so they are not taken for a busy lock.
struct FallaEjecucion {
    Diagnostico diagnostico;
    int sqlite = 0;  // the SQLite result code, when SQLite failed
};

// Shared by all sessions of the process. Ejecutar copies both into its Motor at the start of each
// text, so a change reaches the next text and not one already running.
std::atomic<int> g_esperaEscrituraMs{Limites().esperaEscrituraMs};
std::atomic<int> g_tiempoTextoMs{Limites().tiempoTextoMs};

// Instructions of SQLite's machine between two looks at the clock.
constexpr int kPasosEntreMiradas = 1000;

[[noreturn]] void FallarCon(const QByteArray& estado, qint32 nativo, const QString& texto)
{
    throw FallaEjecucion{{estado, nativo, texto}};
}

std::atomic<AvisoContrato> g_avisoContrato{nullptr};

AvisoEspera& AvisoDeEspera()
{
    // Built at first use; FijarAvisoEspera assigns through the reference returned here.
    static AvisoEspera aviso;
    return aviso;
}

// A call whose arguments do not fit its procedure's header, as SQL Server refuses it.
[[noreturn]] void FallarContrato(qint32 nativo, const QString& texto)
{
    // Read once into a local, so the pointer tested is the one called. The observer runs before
    // the throw, while the call is still being refused.
    if (const AvisoContrato aviso = g_avisoContrato)
        aviso(texto);
    FallarCon("42000", nativo, texto);
}

// Names of parameters and variables match without regard to case ("@Año" is "@año").
QByteArray Plegar(QByteArrayView nombre)
{
    // Folding goes through QString because it must work on characters: changing UTF-8 byte by byte
    // would miss letters such as "Ñ".
    return QString::fromUtf8(nombre.data(), nombre.size()).toCaseFolded().toUtf8();
}

// The bytes are copied into the Valor, since SQLite's pointers last only until the statement is
// stepped or reset. SQL NULL falls to the default and gives an empty Valor.
Valor ValorDeColumna(sqlite3_stmt* st, int c)
{
    switch (sqlite3_column_type(st, c)) {
    case SQLITE_INTEGER: return Valor::DeEntero(sqlite3_column_int64(st, c));
    case SQLITE_FLOAT: return Valor::DeReal(sqlite3_column_double(st, c));
    case SQLITE_TEXT:
        return Valor::DeUtf8(QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                        sqlite3_column_bytes(st, c)));
    case SQLITE_BLOB:
        return Valor::DeBinario(QByteArray(static_cast<const char*>(sqlite3_column_blob(st, c)),
                                           sqlite3_column_bytes(st, c)));
    default: return {};
    }
}

// SQLITE_TRANSIENT makes SQLite take its own copy. The variable bound may be replaced while the
// statement is still active, as the Variables directive does with "@A" computed from @A.
int Enlazar(sqlite3_stmt* st, int i, const Valor& v)
{
    switch (v.tipo) {
    case Valor::Entero: return sqlite3_bind_int64(st, i, v.entero);
    case Valor::Real: return sqlite3_bind_double(st, i, v.real);
    case Valor::Texto: return sqlite3_bind_text(st, i, v.bytes.constData(), int(v.bytes.size()), SQLITE_TRANSIENT);
    case Valor::Binario: return sqlite3_bind_blob(st, i, v.bytes.constData(), int(v.bytes.size()), SQLITE_TRANSIENT);
    case Valor::Nulo: break;
    }
    return sqlite3_bind_null(st, i);
}

// Resets a statement when it goes out of scope, whatever happened.
struct ReinicioSentencia {
    sqlite3_stmt* st;
    // Statements are cached, so one left halfway would keep its read open past the COMMIT and its
    // old values bound. On a failure this runs during unwinding, after Motor::Fallar has read the
    // connection's error message.
    ~ReinicioSentencia()
    {
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
    }
};

} // namespace

// One prepared statement and what preparing it told about it.
struct SentenciaPreparada {
    // Settled once by Describir: no columns is SinFilas, every column name starting with "@" is
    // Directiva, and anything else is Resultado.
    enum Clase { SinFilas, Resultado, Directiva };
    enum TipoDirectiva { Variables, Retorno, Mensaje, Error, Rechazo };

    sqlite3_stmt* st = nullptr;  // null: nothing but comments
    // The entry at index i belongs to SQLite's parameter i + 1, as SQLite numbers them from 1.
    std::vector<QByteArray> parametros;  // case-folded "@name" of each bound parameter
    Clase clase = SinFilas;

    // Resultado
    std::vector<QByteArray> nombres;
    // Empty where neither the alias nor the table's declaration gives a type; the column is then
    // described from the cells it turns out to hold.
    std::vector<std::optional<TipoSql>> tipos;

    // Directiva
    TipoDirectiva directiva = Variables;
    std::vector<QByteArray> variables;  // case-folded names of the columns (Variables)
    // Column indexes; -1 means the statement has no such column.
    int columnaNativo = -1, columnaEstado = -1, columnaError = 0;  // Error; columnaError also Rechazo's code
    int columnaMensaje = -1;                                         // Rechazo

    ~SentenciaPreparada() { sqlite3_finalize(st); }
};

// The state of one open connection: the database handle, its caches of split scripts and prepared
// statements, and the clock of the running text. SQLite's callbacks hold raw pointers to this
// object and its members, so it lives on the heap and must not change address while the connection
// is open.
class Sesion::Motor {
public:
    sqlite3* db = nullptr;
    // Where a callback leaves the diagnostic that explains a failure; Fallar hands it on together
    // with SQLite's code. Ejecutar clears it, so a text does not report the reason of an earlier
    // one.
    ErrorPendiente pendiente;
    // The connection's code, which the locks it takes are held by.
    CodigoSesion codigo;
    // Emptied once per text, not between the reader's attempt and the writer's.
    AhoraTexto ahora;
    // When the running text must end; the epoch when it has no limit.
    std::chrono::steady_clock::time_point limite{};
    // The limits of the running text: its run time, its wait for the write lock.
    int tiempoTextoMs = 0;
    int esperaEscrituraMs = 0;
    // When the text began to wait for the write lock.
    std::chrono::steady_clock::time_point inicioEspera{};

    // The order matters: the session is closed while the handle still works, and the statements
    // are finalized before sqlite3_close, which refuses a connection that still has some. Members
    // are destroyed only after this body, too late for that, hence the explicit clear.
    ~Motor()
    {
        CerrarSesion(db, codigo);
        preparadas.clear();
        divisiones.clear();
        sqlite3_close(db);
    }

    // Must be called right after the failing SQLite call, before another one on this connection
    // replaces the error it describes. The code goes along because CorrerTexto decides by it
    // whether to run the text again.
    [[noreturn]] void Fallar(int rc) { throw FallaEjecucion{DiagnosticoSqlite(db, rc, &pendiente), rc}; }

    // SQLite's busy handler while a writer waits for another session's write
    // lock: it waits (as SQLite's own timeout does, a little longer each
    // time) until the lock is free or the wait's limit has passed.
    static int Ocupado(void* datos, int intentos)
    {
        auto* m = static_cast<Motor*>(datos);
        const auto ahora = std::chrono::steady_clock::now();
        // SQLite counts the attempts from 0 for each lock it waits for, so the first one starts
        // the clock and gives the notice, once per wait.
        if (intentos == 0) {
            m->inicioEspera = ahora;
            if (const AvisoEspera& aviso = AvisoDeEspera())
                aviso();
        }
        const auto limite = m->inicioEspera + std::chrono::milliseconds(m->esperaEscrituraMs);
        // Answering 0 makes SQLite give up with SQLITE_BUSY; 1 makes it try the lock again.
        if (ahora >= limite)
            return 0;
        static constexpr int kPasosMs[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
        const int paso = kPasosMs[std::min<size_t>(size_t(intentos), std::size(kPasosMs) - 1)];
        // The last sleep is cut to what is left. With a limit of 10 ms the sleeps are about 1, 2,
        // 5 and then 2 instead of 10, and the next call gives up. From the twelfth attempt on each
        // step is 100 ms.
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(std::chrono::milliseconds(paso), limite - ahora));
        return 1;
    }

    // The text's run time counts from now (its wait for the lock is over).
    void EmpezarReloj()
    {
        // Zero or a negative limit means no limit, kept as the epoch, which Progreso tests for. A
        // text run again as a writer starts its clock a second time, once it has the lock.
        limite = tiempoTextoMs > 0 ? std::chrono::steady_clock::now() + std::chrono::milliseconds(tiempoTextoMs)
                                   : std::chrono::steady_clock::time_point{};
    }

    // SQLite's progress handler: a text past its limit is interrupted.
    static int Progreso(void* datos)
    {
        auto* m = static_cast<Motor*>(datos);
        if (m->limite == std::chrono::steady_clock::time_point{} || std::chrono::steady_clock::now() < m->limite)
            return 0;
        // The nonzero answer makes SQLite stop the statement with an interrupt code; this
        // diagnostic is left so that the failure is reported as a timeout. The clock is looked at
        // only while SQLite executes, so time spent in C++ is noticed at a later look.
        m->pendiente.diagnostico = Diagnostico{"HYT00", 0, QStringLiteral("Query timeout expired")};
        return 1;
    }

    // For the transaction statements, which give no rows and are not cached. A failure throws like
    // any other.
    void Sql(const char* sql)
    {
        const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            Fallar(rc);
    }

    // Split once per distinct text and kept as long as the connection. The reference stays good
    // while other texts are added, since an unordered_map does not move its elements when it
    // grows; a procedure may run more SQL while a caller walks this list.
    const std::vector<QString>& Dividir(const QString& sql)
    {
        auto it = divisiones.find(sql);
        if (it == divisiones.end())
            it = divisiones.emplace(sql, SepararSentencias(sql)).first;
        return it->second;
    }

    // Answers the cached statement for this exact text, preparing it the first time. The reference
    // holds until the Motor is destroyed. A text that fails to prepare or to be described is not
    // cached: the unique_ptr finalizes it during unwinding, and the next use tries again.
    SentenciaPreparada& Preparar(const QString& sql)
    {
        auto it = preparadas.find(sql);
        if (it != preparadas.end())
            return *it->second;
        auto p = std::make_unique<SentenciaPreparada>();
        const QByteArray utf8 = DeclararColaciones(sql.toUtf8());
        // The null tail pointer means that only the first statement of the text is compiled, so
        // scripts have to pass through Dividir first. The cache key remains the text as given,
        // before DeclararColaciones.
        const int rc = sqlite3_prepare_v3(db, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT, &p->st,
                                          nullptr);
        if (rc != SQLITE_OK)
            Fallar(rc);
        // A text of comments alone gives a null statement. It is cached all the same, and those
        // who run it skip it.
        if (p->st)
            Describir(*p);
        return *preparadas.emplace(sql, std::move(p)).first->second;
    }

private:
    static void Describir(SentenciaPreparada& p)
    {
        for (int i = 1, n = sqlite3_bind_parameter_count(p.st); i <= n; ++i) {
            const char* nombre = sqlite3_bind_parameter_name(p.st, i);
            // SQLite also takes "?" and ":Name"; they are refused, because values are found by
            // their "@" name. A bare "?" has no name at all, hence the null test.
            if (!nombre || nombre[0] != '@')
                FallarCon("42000", 102,
                          QStringLiteral("Parameters are written @Name: %1").arg(QString::fromUtf8(sqlite3_sql(p.st))));
            p.parametros.push_back(Plegar(nombre));
        }
        const int columnas = sqlite3_column_count(p.st);
        if (columnas == 0)
            return;
        // One ordinary name is enough to make a result set: columns "@A" and "B" go to the client
        // as two columns, while "@A" and "@B" set two variables.
        bool todasDirectivas = true;
        for (int c = 0; c < columnas; ++c)
            todasDirectivas = todasDirectivas && sqlite3_column_name(p.st, c)[0] == '@';
        if (todasDirectivas)
            DescribirDirectiva(p, columnas);
        else
            DescribirResultado(p, columnas);
    }

    // Finds a name and, where possible, a type for each column. The alias may carry the type after
    // "::", which then wins over the type declared in the table; an expression has no declared
    // type, so the hint is its only way to fix one.
    static void DescribirResultado(SentenciaPreparada& p, int columnas)
    {
        p.clase = SentenciaPreparada::Resultado;
        for (int c = 0; c < columnas; ++c) {
            const QByteArray alias = sqlite3_column_name(p.st, c);
            // "Total::money" has its "::" at index 5: the client sees "Total", and "money" is
            // looked up as the type.
            const qsizetype pista = alias.indexOf("::");
            if (pista < 0) {
                p.nombres.push_back(alias);
                const char* declarado = sqlite3_column_decltype(p.st, c);
                p.tipos.push_back(declarado ? TipoDeNombre(declarado) : std::nullopt);
                continue;
            }
            const auto tipo = TipoDeNombre(alias.sliced(pista + 2));
            // A hint that names no known type is an error, whereas a declared type that is not
            // recognised just leaves the column's type open.
            if (!tipo)
                FallarCon("42000", 243,
                          QStringLiteral("Type %1 is not a defined system type.")
                              .arg(QString::fromUtf8(alias.sliced(pista + 2))));
            p.nombres.push_back(alias.first(pista));
            p.tipos.push_back(tipo);
        }
    }

    // Tells which directive the columns form and where each part is, then refuses combinations
    // that have no meaning. Names are folded first, so "@RaisError" counts as "@raiserror".
    // Running here, the check applies when the statement is prepared, before it has any effect.
    static void DescribirDirectiva(SentenciaPreparada& p, int columnas)
    {
        p.clase = SentenciaPreparada::Directiva;
        bool especial = false, otras = false;
        for (int c = 0; c < columnas; ++c) {
            const QByteArray nombre = Plegar(sqlite3_column_name(p.st, c));
            p.variables.push_back(nombre);
            if (nombre == "@raiserror") {
                p.directiva = SentenciaPreparada::Error;
                p.columnaError = c;
            } else if (nombre == "@native") {
                p.columnaNativo = c;
            } else if (nombre == "@state") {
                p.columnaEstado = c;
            } else if (nombre == "@refuse") {
                p.directiva = SentenciaPreparada::Rechazo;
                p.columnaError = c;
            } else if (nombre == "@message") {
                p.columnaMensaje = c;
            } else if (nombre == "@print" || nombre == "@return") {
                p.directiva = nombre == "@print" ? SentenciaPreparada::Mensaje : SentenciaPreparada::Retorno;
                especial = true;
            } else {
                otras = true;
            }
        }
        const bool error = p.directiva == SentenciaPreparada::Error, rechazo = p.directiva == SentenciaPreparada::Rechazo;
        // "@native" and "@state" belong to "@raiserror" and "@message" to "@refuse". Alone they
        // are refused, so these names cannot be assigned as variables from a SELECT.
        const bool companerasSueltas = (!error && (p.columnaNativo >= 0 || p.columnaEstado >= 0))
                                    || (!rechazo && p.columnaMensaje >= 0);
        // "@raiserror" with "@native" passes; "@raiserror" with "@Total" fails through otras, and
        // "@print" with "@Total" fails because a special directive must be the only column.
        const bool mezcla = ((error || rechazo) && (otras || especial)) || (error && p.columnaMensaje >= 0)
                         || (rechazo && (p.columnaNativo >= 0 || p.columnaEstado >= 0))
                         || (especial && columnas > 1) || companerasSueltas;
        if (mezcla)
            FallarCon("42000", 102,
                      QStringLiteral("A directive is @raiserror (with @native, @state), @print, @return or "
                                     "variables alone: %1")
                          .arg(QString::fromUtf8(sqlite3_sql(p.st))));
    }

    // Both caches are keyed by the full text and nothing is dropped before the connection closes,
    // which suits the fixed texts that procedures run.
    std::unordered_map<QString, std::unique_ptr<SentenciaPreparada>> preparadas;
    std::unordered_map<QString, std::vector<QString>> divisiones;
};

namespace {

// Builds a result set of exactly one row, with one column per value; `nombres` must be as long as
// `valores`. It serves both the literal selections of a call text and the row of a "@refuse".
ConjuntoResultados ResultadoDeLiterales(const SeleccionLiterales& s)
{
    ConjuntoResultados r;
    // The columns come first: the size of the cell blocks is worked out from their number when the
    // first cell is added.
    r.columnas.resize(s.valores.size());
    for (size_t c = 0; c < s.valores.size(); ++c) {
        const Valor& v = s.valores[c];
        PerfilColumna perfil;
        switch (v.tipo) {
        case Valor::Entero:
            r.AgregarEntero(v.entero);
            perfil.enteros = true;
            // 3000000000 becomes -1294967296 as a qint32, so the two differ and the column is
            // marked as needing more than 32 bits.
            perfil.fueraDeInt32 = v.entero != qint32(v.entero);
            break;
        case Valor::Real:
            r.AgregarReal(v.real);
            perfil.reales = true;
            break;
        case Valor::Texto:
        case Valor::Binario:
            r.AgregarBytes(Celda::Texto, v.bytes.constData(), v.bytes.size());
            perfil.textos = true;
            perfil.masLargo = LargoEnCaracteres(v.bytes.constData(), v.bytes.size());
            break;
        case Valor::Nulo:
            r.AgregarNulo();
            break;
        }
        Columna& columna = r.columnas[c];
        columna.nombre = s.nombres[c].toUtf8();
        // No type is declared for a literal, so the column is described from its single value.
        CompletarColumna(columna, std::nullopt, perfil);
    }
    return r;
}

// The run of one procedure call: its variables, the return value, and the
// response it adds to.
class ContextoLlamada final : public Contexto {
public:
    ContextoLlamada(Sesion::Motor& motor, Respuesta& respuesta) : motor(motor), respuesta(respuesta) {}

    QHash<QByteArray, Valor> variables;  // case-folded names
    // A procedure that never sets it returns 0.
    qint32 retorno = 0;

    Valor Variable(QByteArrayView nombre) const override { return variables.value(Plegar(nombre)); }
    void FijarVariable(QByteArrayView nombre, const Valor& valor) override { variables.insert(Plegar(nombre), valor); }

    bool Ejecutar(const QString& sql) override { return CorrerSentencias(motor.Dividir(sql)); }

    // Runs statements in order; false when a "@return" ended the procedure.
    bool CorrerSentencias(const std::vector<QString>& sentencias)
    {
        // Each statement is prepared only when its turn comes, so it can use a table that an
        // earlier one has just created. For the same reason a mistake in a later statement shows
        // after the earlier ones have run.
        for (const QString& sentencia : sentencias)
            if (!Correr(motor.Preparar(sentencia)))
                return false;
        return true;
    }

    // Reads all the rows into memory and copies them before the statement is reset. The class of
    // the statement is ignored here: a column named "@A" is plain data and sets no variable.
    std::vector<std::vector<Valor>> Consultar(const QString& sql) override
    {
        SentenciaPreparada& p = motor.Preparar(sql);
        std::vector<std::vector<Valor>> filas;
        if (!p.st)
            return filas;
        ReinicioSentencia reinicio{p.st};
        EnlazarVariables(p);
        const int columnas = sqlite3_column_count(p.st);
        int rc;
        while ((rc = sqlite3_step(p.st)) == SQLITE_ROW) {
            auto& fila = filas.emplace_back();
            for (int c = 0; c < columnas; ++c)
                fila.push_back(ValorDeColumna(p.st, c));
        }
        if (rc != SQLITE_DONE)
            motor.Fallar(rc);
        return filas;
    }

    void Imprimir(const QString& texto) override
    {
        Evento e;
        e.tipo = Evento::Mensaje;
        // "01000" is the SQLSTATE of a general warning, which does not fail the call.
        e.diagnostico = {"01000", 0, texto};
        respuesta.eventos.push_back(std::move(e));
    }

    [[noreturn]] void Error(const QString& texto, qint32 nativo, const QByteArray& estado) override
    {
        // Adds no event itself. The throw ends the procedure, and CorrerTexto appends the error
        // after the events already gathered.
        FallarCon(estado, nativo, texto);
    }

    // Only notes the value: the C++ procedure goes on running, and the last value set wins. A
    // "@return" directive, by contrast, also stops the statements.
    void Retornar(qint32 valor) override { retorno = valor; }

private:
    void EnlazarVariables(const SentenciaPreparada& p)
    {
        for (size_t i = 0; i < p.parametros.size(); ++i) {
            const auto it = variables.constFind(p.parametros[i]);
            // An undeclared variable is an error and not NULL, unlike in Variable(). The message
            // shows the name as the script wrote it, not the folded one.
            if (it == variables.constEnd())
                FallarCon("42000", 137, QStringLiteral("Must declare the scalar variable \"%1\".")
                                            .arg(QString::fromUtf8(sqlite3_bind_parameter_name(p.st, int(i + 1)))));
            const int rc = Enlazar(p.st, int(i + 1), *it);
            if (rc != SQLITE_OK)
                motor.Fallar(rc);
        }
    }

    // Runs one statement; false when a "@return" ended the procedure.
    bool Correr(SentenciaPreparada& p)
    {
        if (!p.st)
            return true;
        // Made before the binding, so that a failure halfway through it also leaves the statement
        // cleared.
        ReinicioSentencia reinicio{p.st};
        EnlazarVariables(p);
        switch (p.clase) {
        case SentenciaPreparada::SinFilas: {
            int rc;
            while ((rc = sqlite3_step(p.st)) == SQLITE_ROW) {
            }
            if (rc != SQLITE_DONE)
                motor.Fallar(rc);
            return true;
        }
        case SentenciaPreparada::Resultado: {
            Evento e;
            e.tipo = Evento::Resultado;
            // The event is added only once all the rows are in, so a query that fails midway
            // leaves no partial result set.
            e.resultado = Bufferear(p);
            respuesta.eventos.push_back(std::move(e));
            return true;
        }
        case SentenciaPreparada::Directiva:
            return CorrerDirectiva(p);
        }
        return true;
    }

    int Paso(SentenciaPreparada& p)
    {
        const int rc = sqlite3_step(p.st);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            motor.Fallar(rc);
        return rc;
    }

    // Carries out a directive according to the rows its SELECT gives. No row means no effect for
    // all but Variables, which lets a script make one conditional: SELECT 'No stock' AS
    // "@raiserror" WHERE @Stock = 0 fails the call only when the stock is 0.
    bool CorrerDirectiva(SentenciaPreparada& p)
    {
        switch (p.directiva) {
        case SentenciaPreparada::Mensaje:
            // One message per row, so a SELECT over a table prints a line for each.
            while (Paso(p) == SQLITE_ROW)
                Imprimir(ValorDeColumna(p.st, 0).ATexto());
            return true;
        case SentenciaPreparada::Retorno:
            if (Paso(p) != SQLITE_ROW)
                return true;
            retorno = qint32(ValorDeColumna(p.st, 0).AEntero());
            return false;
        case SentenciaPreparada::Error: {
            if (Paso(p) != SQLITE_ROW)
                return true;
            // Everything is read from the row before the throw, because unwinding resets the
            // statement and its columns with it. A missing or NULL part takes its default, 50000
            // or "42000".
            const Valor nativo = p.columnaNativo >= 0 ? ValorDeColumna(p.st, p.columnaNativo) : Valor();
            const Valor estado = p.columnaEstado >= 0 ? ValorDeColumna(p.st, p.columnaEstado) : Valor();
            FallarCon(estado.EsNulo() ? QByteArray("42000") : estado.ATexto().toLatin1(),
                      nativo.EsNulo() ? 50000 : qint32(nativo.AEntero()),
                      ValorDeColumna(p.st, p.columnaError).ATexto());
        }
        // Unlike "@raiserror" this is no failure: nothing is rolled back, what the procedure wrote
        // before is still committed, and the text goes on with its next order.
        case SentenciaPreparada::Rechazo: {
            if (Paso(p) != SQLITE_ROW)
                return true;
            // The refusal is the procedure's one answer row; it returns its code.
            SeleccionLiterales fila;
            fila.valores = {ValorDeColumna(p.st, p.columnaError),
                            p.columnaMensaje >= 0 ? ValorDeColumna(p.st, p.columnaMensaje) : Valor::DeUtf8("")};
            fila.nombres = {QStringLiteral("Error"), QStringLiteral("Mensaje")};
            Evento e;
            e.tipo = Evento::Resultado;
            e.resultado = std::make_shared<ConjuntoResultados>(ResultadoDeLiterales(fila));
            respuesta.eventos.push_back(std::move(e));
            retorno = qint32(fila.valores[0].AEntero());
            return false;
        }
        case SentenciaPreparada::Variables: {
            const bool fila = Paso(p) == SQLITE_ROW;
            // Only the first row counts, and without one every variable named becomes NULL. The
            // row was computed from the values bound before, so with @A = 1 the columns @A + 1 AS
            // "@A" and @A AS "@B" give 2 and 1.
            for (size_t c = 0; c < p.variables.size(); ++c)
                variables.insert(p.variables[c], fila ? ValorDeColumna(p.st, int(c)) : Valor());
            return true;
        }
        }
        return true;
    }

    // Steps the query to its end, storing the cells and keeping a profile of each column. SQLite
    // types belong to each cell and not to the column, so the description can be completed only
    // after the last row.
    std::shared_ptr<ConjuntoResultados> Bufferear(SentenciaPreparada& p)
    {
        auto r = std::make_shared<ConjuntoResultados>();
        const int n = int(p.nombres.size());
        r->columnas.resize(size_t(n));
        std::vector<PerfilColumna> perfiles(static_cast<size_t>(n));
        std::vector<char> medir(static_cast<size_t>(n));
        for (int c = 0; c < n; ++c) {
            r->columnas[size_t(c)].nombre = p.nombres[size_t(c)];
            // Lengths in characters are needed only where the type is unknown or takes its size
            // from the data; the other columns skip that work.
            medir[size_t(c)] = !p.tipos[size_t(c)] || p.tipos[size_t(c)]->porLargo;
        }
        sqlite3_stmt* st = p.st;
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            for (int c = 0; c < n; ++c) {
                PerfilColumna& perfil = perfiles[size_t(c)];
                // The cell's value taken once, then read for its type and contents
                // (the connection serves this thread alone).
                sqlite3_value* valor = sqlite3_column_value(st, c);
                switch (sqlite3_value_type(valor)) {
                case SQLITE_INTEGER: {
                    const qint64 v = sqlite3_value_int64(valor);
                    r->AgregarEntero(v);
                    perfil.enteros = true;
                    perfil.fueraDeInt32 = perfil.fueraDeInt32 || v != qint32(v);
                    break;
                }
                case SQLITE_FLOAT:
                    r->AgregarReal(sqlite3_value_double(valor));
                    perfil.reales = true;
                    break;
                case SQLITE_TEXT: {
                    // The bytes as stored (UTF-8): asked as text, SQLite would copy
                    // each value to end it in a NUL the store does not need.
                    const auto* texto = static_cast<const char*>(sqlite3_value_blob(valor));
                    // Asked after the blob pointer, since getting that may convert the value and
                    // change its length.
                    const int bytes = sqlite3_value_bytes(valor);
                    r->AgregarBytes(Celda::Texto, texto, bytes);
                    perfil.textos = true;
                    // A text never has more characters than bytes, so one with no more bytes than
                    // the longest length so far cannot raise it and is not counted.
                    if (medir[size_t(c)] && bytes > perfil.masLargo)
                        perfil.masLargo = std::max(perfil.masLargo, LargoEnCaracteres(texto, bytes));
                    break;
                }
                case SQLITE_BLOB: {
                    const auto* datos = static_cast<const char*>(sqlite3_value_blob(valor));
                    const int bytes = sqlite3_value_bytes(valor);
                    r->AgregarBytes(Celda::Binario, datos, bytes);
                    perfil.binarios = true;
                    perfil.masLargo = std::max<qint64>(perfil.masLargo, bytes);
                    break;
                }
                default:
                    r->AgregarNulo();
                    break;
                }
            }
        }
        if (rc != SQLITE_DONE)
            motor.Fallar(rc);
        for (int c = 0; c < n; ++c) {
            Columna& columna = r->columnas[size_t(c)];
            CompletarColumna(columna, p.tipos[size_t(c)], perfiles[size_t(c)]);
            const bool texto = columna.tipoSql == 1 || columna.tipoSql == 12;
            // SQLite may hold numbers in a text column. They reach the client as text, so a column
            // with "abc" and 12345 must be announced with room for at least 5 characters.
            if (texto && (perfiles[size_t(c)].enteros || perfiles[size_t(c)].reales))
                columna.largo = columna.precision = std::max(columna.largo, LargoNumeros(*r, c));
        }
        return r;
    }

    // Longest text form of the numbers of a text column.
    static qint64 LargoNumeros(const ConjuntoResultados& r, int c)
    {
        // Writes each number just to learn its length. It needs the column's final type, since
        // EscribirNumero chooses the format by it, and so runs after CompletarColumna.
        qint64 largo = 0;
        char texto[kLargoNumero];
        for (qsizetype f = 0; f < r.Filas(); ++f) {
            const Celda& celda = r.En(f, c);
            if (celda.tipo == Celda::Entero || celda.tipo == Celda::Real)
                largo = std::max<qint64>(largo, EscribirNumero(celda, r.columnas[size_t(c)], texto));
        }
        return largo;
    }

    Sesion::Motor& motor;
    Respuesta& respuesta;
};

} // namespace

// Defined here because Motor is a complete type only in this translation unit, and destroying a
// session destroys its Motor.
Sesion::Sesion() = default;
Sesion::~Sesion() = default;

// Prepares the new connection apart and installs it only when every step has worked, so a failed
// attempt leaves the session as it was. Answers nothing on success.
std::optional<Diagnostico> Sesion::Abrir(const QString& archivo)
{
    auto nuevo = std::make_unique<Motor>();
    QString error;
    nuevo->db = AbrirConexion(archivo, false, &nuevo->pendiente, &error, &nuevo->ahora);
    if (!nuevo->db)
        return Diagnostico{"08001", 4060, QStringLiteral("Cannot open database \"%1\": %2").arg(archivo, error)};
    // The callback gets the address of the heap object, which stays the same when the pointer is
    // moved into the session below.
    sqlite3_progress_handler(nuevo->db, kPasosEntreMiradas, &Motor::Progreso, nuevo.get());
    if (const int rc = RegistrarFuncionesDeSesion(nuevo->db, &nuevo->codigo); rc != SQLITE_OK)
        return Diagnostico{"08001", 4060, QStringLiteral("Cannot open database \"%1\": %2")
                                              .arg(archivo, QString::fromUtf8(sqlite3_errstr(rc)))};
    // If the session was already open, its former Motor is destroyed here, closing that
    // connection.
    motor = std::move(nuevo);
    return std::nullopt;
}

void FijarAvisoContrato(AvisoContrato aviso) { g_avisoContrato = aviso; }

namespace {
AvisoTexto& AvisoDeTexto()
{
    static AvisoTexto aviso;
    return aviso;
}
} // namespace

void FijarAvisoTexto(AvisoTexto aviso) { AvisoDeTexto() = std::move(aviso); }

void FijarAvisoEspera(AvisoEspera aviso) { AvisoDeEspera() = std::move(aviso); }

void FijarLimites(const Limites& limites)
{
    g_esperaEscrituraMs = limites.esperaEscrituraMs;
    g_tiempoTextoMs = limites.tiempoTextoMs;
}

Limites LimitesVigentes()
{
    Limites l;
    l.esperaEscrituraMs = g_esperaEscrituraMs;
    l.tiempoTextoMs = g_tiempoTextoMs;
    return l;
}

bool Sesion::Abierta() const { return motor != nullptr; }

// SQLite leaves autocommit mode from BEGIN until COMMIT or ROLLBACK. A session that was never
// opened answers false.
bool Sesion::EnTransaccion() const { return motor && !sqlite3_get_autocommit(motor->db); }

namespace {

void Agregar(Respuesta& respuesta, Evento::Tipo tipo, Diagnostico d = {})
{
    Evento e;
    e.tipo = tipo;
    e.diagnostico = std::move(d);
    respuesta.eventos.push_back(std::move(e));
}

// Checks the call against the procedure's header, sets its parameters, runs it and reports its
// return value. Each refusal throws before the procedure has done anything.
void CorrerLlamada(Sesion::Motor& motor, const Llamada& llamada, Respuesta& respuesta)
{
    const Procedimiento* p = BuscarProcedimiento(llamada.procedimiento);
    if (!p)
        FallarCon("42000", 2812, QStringLiteral("Could not find stored procedure '%1'.").arg(llamada.procedimiento));
    if (!p->errorCarga.isEmpty())
        FallarCon("42000", 2812,
                  QStringLiteral("Stored procedure '%1' cannot be loaded: %2").arg(p->cabecera.nombre, p->errorCarga));
    const auto& parametros = p->cabecera.parametros;
    if (llamada.argumentos.size() > parametros.size())
        FallarContrato(8144,
                       QStringLiteral("Procedure or function %1 has too many arguments specified.").arg(p->cabecera.nombre));
    // Arguments go by position, and one left without a value counts as not given. For "Nombre(@A,
    // @B = 0)" the single argument 5 gives @A = 5 and @B = 0, while no argument fails with 201 for
    // @A.
    for (size_t i = 0; i < parametros.size(); ++i)
        if (!parametros[i].conDefecto && (i >= llamada.argumentos.size() || !llamada.argumentos[i]))
            FallarContrato(201, QStringLiteral("Procedure or function '%1' expects parameter '%2', which was not supplied.")
                                    .arg(p->cabecera.nombre, QString::fromUtf8(parametros[i].nombre)));
    // A fresh context for every call: variables do not pass from one call of the text to the next.
    ContextoLlamada contexto(motor, respuesta);
    for (size_t i = 0; i < parametros.size(); ++i) {
        const bool dado = i < llamada.argumentos.size() && llamada.argumentos[i];
        contexto.FijarVariable(parametros[i].nombre, dado ? *llamada.argumentos[i] : parametros[i].defecto);
    }
    if (p->funcion)
        p->funcion(contexto);
    else
        contexto.CorrerSentencias(p->sentencias);
    // The event comes after all that the procedure produced, and only if the caller gave a marker
    // for the value. A procedure that failed does not get this far.
    if (llamada.marcador > 0) {
        Evento e;
        e.tipo = Evento::Retorno;
        e.parametro = llamada.marcador;
        e.valor = contexto.retorno;
        respuesta.eventos.push_back(std::move(e));
    }
}

} // namespace

namespace {

// Runs the parsed text in one transaction, into `respuesta`. A reader's
// transaction takes the write lock at its first write; true when that lock
// was busy, so the text must run again as a writer (nothing is kept).
bool CorrerTexto(Sesion::Motor& motor, const Analisis& analisis, bool escritor, Respuesta& respuesta)
{
    // Tells the end of the function whether BEGIN worked, and so whether there can be anything to
    // roll back.
    bool transaccion = false;
    try {
        // A reader never waits: a write it meets busy is run again as a
        // writer, which waits for the lock and then runs in its own time.
        sqlite3_busy_handler(motor.db, escritor ? &Sesion::Motor::Ocupado : nullptr, &motor);
        // IMMEDIATE takes the write lock at once, so a writer does its waiting here and not
        // halfway through the procedures.
        motor.Sql(escritor ? "BEGIN IMMEDIATE" : "BEGIN");
        transaccion = true;
        if (escritor)
            motor.EmpezarReloj();
        for (const Orden& orden : analisis.ordenes) {
            if (const auto* llamada = std::get_if<Llamada>(&orden)) {
                CorrerLlamada(motor, *llamada, respuesta);
            } else {
                Evento e;
                e.tipo = Evento::Resultado;
                e.resultado = std::make_shared<ConjuntoResultados>(
                    ResultadoDeLiterales(std::get<SeleccionLiterales>(orden)));
                respuesta.eventos.push_back(std::move(e));
            }
        }
        // Inside the try, because a commit can fail too; it is then reported and rolled back like
        // any other failure.
        motor.Sql("COMMIT");
    } catch (const FallaEjecucion& f) {
        // The mask reduces extended codes to their base: SQLITE_BUSY_SNAPSHOT is 517, and 517 &
        // 0xFF is 5, SQLITE_BUSY. A writer that is still busy has used up its wait and gets the
        // error.
        if (!escritor && (f.sqlite & 0xFF) == SQLITE_BUSY) {
            if (!sqlite3_get_autocommit(motor.db))
                sqlite3_exec(motor.db, "ROLLBACK", nullptr, nullptr, nullptr);
            return true;
        }
        Agregar(respuesta, Evento::Error, f.diagnostico);
    } catch (const std::exception& e) {
        // For exceptions of C++ procedures and the standard library; none may leave here with the
        // transaction still open.
        Agregar(respuesta, Evento::Error, {"HY000", 0, QString::fromLocal8Bit(e.what())});
    } catch (...) {
        Agregar(respuesta, Evento::Error, {"HY000", 0, QStringLiteral("Internal error of the server.")});
    }
    // Only the handlers above add an Error event, always as the last one, so it marks a failed
    // text. Autocommit is asked because SQLite rolls back by itself on some errors, and a second
    // ROLLBACK would fail.
    if (!respuesta.eventos.empty() && respuesta.eventos.back().tipo == Evento::Error && transaccion
        && !sqlite3_get_autocommit(motor.db))
        sqlite3_exec(motor.db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

} // namespace

Respuesta Sesion::Ejecutar(const QString& texto)
{
    Respuesta respuesta;
    if (!motor) {
        Agregar(respuesta, Evento::Error, {"08003", 0, QStringLiteral("Connection does not exist.")});
        return respuesta;
    }
    // The whole text is parsed before any of it runs, so a mistake in its last call keeps the
    // first from running.
    const Analisis analisis = AnalizarTexto(texto);
    if (analisis.error) {
        Agregar(respuesta, Evento::Error, *analisis.error);
        return respuesta;
    }
    // Told once per text, even when the text is then run twice.
    if (const AvisoTexto& aviso = AvisoDeTexto()) {
        QStringList procedimientos;
        for (const Orden& orden : analisis.ordenes)
            if (const auto* llamada = std::get_if<Llamada>(&orden))
                procedimientos << llamada->procedimiento;
        aviso(procedimientos);
    }
    const Limites limites = LimitesVigentes();
    motor->tiempoTextoMs = limites.tiempoTextoMs;
    motor->esperaEscrituraMs = limites.esperaEscrituraMs;
    // Starts the clock of the reader's attempt; a writer's starts again once it holds the lock.
    motor->EmpezarReloj();
    motor->pendiente.diagnostico.reset();
    motor->ahora.iso.clear();
    if (CorrerTexto(*motor, analisis, false, respuesta)) {
        // The events of the first attempt are dropped and every call runs again from the start.
        // The rollback undid its writes to the database, but whatever a C++ procedure does outside
        // it happens twice.
        respuesta = Respuesta();
        CorrerTexto(*motor, analisis, true, respuesta);
    }
    // With no limit set, the progress handler does not interrupt SQL that runs between texts or
    // while the session closes.
    motor->limite = {};
    return respuesta;
}

} // namespace Servidor
