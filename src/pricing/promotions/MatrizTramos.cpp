/*
 * Keeps the promotion matrix as pages of sparsely stored cells, with the rules for the kinds,
 * directions and amounts written in them. Cargar turns each input row into a block of four lines
 * by three columns, and the other methods address a block by its top left cell (r, c) and its
 * page, counted from 1. Amounts are kept as text: ValoresTramo::Guardado writes them and
 * ValorLinea parses them back. Bulk changes and the lists of promoted or marked stretches all walk
 * the blocks through ParaCadaBloque, so Cargar has to run first.
 */
#include "MatrizTramos.h"


namespace {
namespace MatrizTramosInterno {

// The order counts: DePosicion, Color and Siguiente find a letter by its index here, and
// DelValorGeneral takes the same positions (1 is "$").
const QString kTipos[] = {QStringLiteral("T"), QStringLiteral("$"), QStringLiteral("%")};
const QString kSentidos[] = {QStringLiteral("I"), QStringLiteral("V"), QStringLiteral("A")};

const QColor kVerde(0, 200, 100);
const QColor kAzul(0, 0, 255);
const QColor kRojo(255, 0, 0);

Importe Unidades(qint64 n) { return Importe::DeUnidades(n); }

// A kind or direction as read: trimmed; the default when blank or not one of
// its letters (or always, when forced); as read when there is no default.
QString Letra(const QString& leida, const QString& porDefecto, bool forzar, bool (*es)(const QString&))
{
    // Forcing needs a default: with an empty one the trimmed text comes back unchecked, even when
    // forzar is set. With default "T", both "" and "x" give "T", while "%" stays unless forced.
    const QString letra = leida.trimmed();
    if (porDefecto.isEmpty())
        return letra;
    return forzar || !es(letra) ? porDefecto : letra;
}

bool EnteroPositivo(const QString& texto, int* valor)
{
    // Only tells whether the text is an integer: "0" and "-4" pass, and Cargar's range test is
    // what rejects them. On failure *valor is 0, as toInt leaves it.
    bool ok = false;
    *valor = texto.trimmed().toInt(&ok);
    return ok;
}

} // namespace MatrizTramosInterno
} // namespace

// ---- kinds and directions

QString TipoValorTramo::DePosicion(int posicion)
{
    // A position outside 0 to 2, such as the -1 of a list with nothing chosen, gives an empty
    // text.
    return posicion >= 0 && posicion < 3 ? MatrizTramosInterno::kTipos[posicion] : QString();
}

bool TipoValorTramo::Es(const QString& letra)
{
    for (const QString& t : MatrizTramosInterno::kTipos)
        if (letra == t)
            return true;
    return false;
}

QColor TipoValorTramo::Color(const QString& letra)
{
    namespace I = MatrizTramosInterno;
    if (letra == I::kTipos[0])
        return I::kVerde;
    if (letra == I::kTipos[1])
        return I::kAzul;
    if (letra == I::kTipos[2])
        return I::kRojo;
    // An invalid colour stands for an unknown or empty letter, so a caller can tell it apart with
    // isValid().
    return QColor();
}

QString TipoValorTramo::Siguiente(const QString& letra)
{
    namespace I = MatrizTramosInterno;
    // The remainder closes the cycle: T, $, %, then T again. An unknown letter has no successor
    // and gives an empty text.
    for (int i = 0; i < 3; ++i)
        if (letra == I::kTipos[i])
            return I::kTipos[(i + 1) % 3];
    return QString();
}

QString SentidoIdaVuelta::DePosicion(int posicion)
{
    return posicion >= 0 && posicion < 3 ? MatrizTramosInterno::kSentidos[posicion] : QString();
}

QString SentidoIdaVuelta::DeTexto(const QString& texto)
{
    // Only the first character counts, and case matters: "Ida" gives "I", but "ida" and an empty
    // text give an empty one.
    const QString primera = texto.left(1);
    return Es(primera) ? primera : QString();
}

bool SentidoIdaVuelta::Es(const QString& letra)
{
    for (const QString& s : MatrizTramosInterno::kSentidos)
        if (letra == s)
            return true;
    return false;
}

QColor SentidoIdaVuelta::Color(const QString& letra)
{
    namespace I = MatrizTramosInterno;
    if (letra == I::kSentidos[0])
        return I::kAzul;
    if (letra == I::kSentidos[1])
        return I::kRojo;
    if (letra == I::kSentidos[2])
        return I::kVerde;
    return QColor();
}

QString SentidoIdaVuelta::Siguiente(const QString& letra)
{
    namespace I = MatrizTramosInterno;
    // A, I, V in turn.
    if (letra == I::kSentidos[2])
        return I::kSentidos[0];
    if (letra == I::kSentidos[0])
        return I::kSentidos[1];
    if (letra == I::kSentidos[1])
        return I::kSentidos[2];
    return QString();
}

// ---- values

std::optional<ValoresTramo::Cotas> ValoresTramo::DelEditor(const QString& letra, Importe tarifa)
{
    using MatrizTramosInterno::Unidades;
    if (letra == QLatin1String("T"))
        return Cotas{Importe(), Unidades(9999999)};
    // The fare bounds an amount on both sides: with a fare of 50 the editor takes -50 to 50.
    if (letra == QLatin1String("$"))
        return Cotas{-tarifa, tarifa};
    if (letra == QLatin1String("%"))
        return Cotas{Unidades(-100), Unidades(100)};
    // No bounds means the letter is not a known kind, which differs from a range that holds only
    // zero.
    return std::nullopt;
}

ValoresTramo::Cotas ValoresTramo::DelValorGeneral(int posicionTipo)
{
    using MatrizTramosInterno::Unidades;
    switch (posicionTipo) {
    case 0: return {Importe(), Unidades(9999999)};
    case 2: return {Unidades(-100), Unidades(100)};
    // Takes position 1, "$", and anything unexpected. One general value goes to stretches with
    // different fares, so no fare can bound it here; Aplicar fits it to each block through
    // ConTope.
    default: return {Unidades(-9999999), Unidades(9999999)};
    }
}

QString ValoresTramo::VerificarTipo(const QString& letraNueva, Importe valor, Importe tarifa)
{
    // An empty result means the change of kind is accepted; any other text is the message to show.
    // Letters other than the three known ones are accepted too.
    const auto absoluto = [](Importe i) { return i < Importe() ? -i : i; };
    if (letraNueva == QLatin1String("$")) {
        // Sizes are compared without sign, so with a fare of 50 a value of -40 passes and one of
        // 60 gets the message.
        if (absoluto(tarifa) >= absoluto(valor))
            return QString();
        const QString t = tarifa.Texto();
        return QStringLiteral("El valor debe estar entre -") + t + QStringLiteral(" y ") + t;
    }
    if (letraNueva == QLatin1String("%")) {
        if (valor <= Importe::DeUnidades(100))
            return QString();
        return QStringLiteral("El valor debe estar entre 0 y 100 para ser porcentaje");
    }
    if (letraNueva == QLatin1String("T")) {
        if (valor >= Importe())
            return QString();
        return QStringLiteral("El valor debe ser mayor a cero para que sea una tarifa");
    }
    return QString();
}

Importe ValoresTramo::ConTope(const QString& letra, Importe valor, Importe tarifa)
{
    // With a fare of 50, "$" and -80 become -50, so the discount can't take more than the whole
    // fare. Positive amounts and the other kinds come back unchanged.
    if (letra == QLatin1String("$") && valor < Importe() && -valor > tarifa)
        return -tarifa;
    return valor;
}

Importe ValoresTramo::Numero(QStringView texto)
{
    // Blanks, a sign, digits with one "." among or before them; nothing else.
    qsizetype i = 0;
    // Reads the longest numeric start and ignores what follows: " -12.5abc" gives -12.5, "1.2.3"
    // gives 1.2 and "1,5" gives 1. A blank after the sign ends the scan, so "- 5" is zero.
    const qsizetype n = texto.size();
    while (i < n && texto[i].isSpace())
        ++i;
    const qsizetype desde = i;
    if (i < n && (texto[i] == u'+' || texto[i] == u'-'))
        ++i;
    qsizetype cifras = 0;
    bool punto = false;
    for (; i < n; ++i) {
        // isDigit also accepts the decimal digits of other scripts; the limit of 128 keeps only 0
        // to 9.
        if (texto[i].isDigit() && texto[i].unicode() < 128)
            ++cifras;
        else if (texto[i] == u'.' && !punto)
            punto = true;
        else
            break;
    }
    // Without a digit, as in "-", "." or an empty text, there is nothing to parse and the value is
    // zero.
    if (cifras == 0)
        return Importe();
    return Importe::LeerO(texto.mid(desde, i - desde));
}

Importe ValoresTramo::DeTexto(const QString& texto) { return Importe::LeerO(texto); }

QString ValoresTramo::Guardado(Importe valor)
{
    // Most values of a matrix are none: that text is written once.
    static const QString cero = Importe().Mostrado(2, false);
    // QString shares its data, so the many zero cells point to one text instead of formatting and
    // holding their own.
    return valor == Importe() ? cero : valor.Mostrado(2, false);
}

QString ValoresTramo::Mostrado(Importe valor) { return valor.Mostrado(2, true).remove(QLatin1Char('$')); }

QColor ValoresTramo::Tinta(Importe valor)
{
    if (valor > Importe())
        return MatrizTramosInterno::kAzul;
    if (valor < Importe())
        return MatrizTramosInterno::kRojo;
    return QColor(Qt::black);
}

// ---- the matrix

MatrizTramos::ResultadoCarga MatrizTramos::Cargar(int maxFila, int maxCol, const QList<FilaTramo>& filas,
                                                  const OpcionesCarga& opciones)
{
    namespace I = MatrizTramosInterno;
    ResultadoCarga resultado;
    // Returns before anything is cleared: an empty list leaves the previous matrix in place, with
    // Cargada not set here.
    if (filas.isEmpty())
        return resultado;
    resultado.Cargada = true;
    m_maxFila = std::max(maxFila, 0);
    m_maxCol = std::max(maxCol, 0);
    m_paginas.clear();
    m_titulos.clear();
    int anterior = 0;
    for (const FilaTramo& f : filas) {
        int r = 0, c = 0;
        // A row must point at the top left cell of a block: rows 2, 6, 10... and columns 3, 6,
        // 9... Row 6, column 6 is a block; row 7 or column 5 is counted as omitted. An omitted row
        // leaves anterior alone, so it has no part in deciding where a page starts.
        if (!I::EnteroPositivo(f.OrigenFila, &r) || !I::EnteroPositivo(f.FPagoCol, &c) || r < 2 || c < 3
            || r > m_maxFila || c > m_maxCol || (r - 2) % 4 != 0 || (c - 3) % 3 != 0) {
            ++resultado.Omitidos;
            continue;
        }
        // Pages are not numbered in the input; they are inferred. A new one starts when the row
        // returns to 2 after a lower block, or when the place is already taken on the last page.
        // The input must therefore come row by row: (2,3), (2,6), (6,3), (2,3) makes two pages,
        // while going down the columns would open a page at each new column.
        if (m_paginas.empty() || (r == 2 && anterior > 2) || !Celda(r, c, CantidadPaginas()).Tipo.isEmpty()) {
            m_paginas.emplace_back(size_t(Filas()) * size_t(Columnas()));
            // Added together with its page, since TituloPagina finds it by the same index. The
            // stops are those of the first row placed on the page.
            m_titulos << QStringLiteral("     ") + f.Origen.trimmed().toUpper() + QStringLiteral(" ---> ")
                             + f.Destino.trimmed().toUpper() + QStringLiteral("        ") + f.OrigenDesc.trimmed()
                             + QStringLiteral(" ---> ") + f.DestinoDesc.trimmed();
        }
        const int p = CantidadPaginas();
        const QString promo = ValoresTramo::Guardado(ValoresTramo::Numero(f.PromoValor));
        const QString idaVuelta = ValoresTramo::Guardado(ValoresTramo::Numero(f.IdaVueltaValor));
        const QString abierto = ValoresTramo::Guardado(ValoresTramo::Numero(f.AbiertoValor));
        const QString tipo = opciones.TipoPorDefecto;
        const QString sentido = opciones.SentidoPorDefecto;
        const bool forzar = opciones.ForzarPorDefecto;
        const struct {
            int fila, col;
            const QString& clase;
            QString valor;
        } celdas[] = {
            {r, c, kPromocion, promo},
            {r, c + 1, kTipoPromocion, I::Letra(f.PromoTipo, tipo, forzar, TipoValorTramo::Es)},
            {r + 1, c, kIdaVuelta, idaVuelta},
            {r + 1, c + 1, kTipoIdaVuelta, I::Letra(f.IdaVueltaTipo, tipo, forzar, TipoValorTramo::Es)},
            {r + 1, c + 2, kTipoIdaVuelta, I::Letra(f.IdaVueltaSent, sentido, forzar, SentidoIdaVuelta::Es)},
            {r + 2, c, kAbierto, abierto},
            {r + 2, c + 1, kAbierto, I::Letra(f.AbiertoTipo, tipo, forzar, TipoValorTramo::Es)},
            {r + 3, c, kTarifa, ValoresTramo::Guardado(ValoresTramo::Numero(f.Tarifa))},
            {r + 3, c + 1, kNada, QString()},
        };
        // The cells of the block share the key's texts.
        CeldaTramo clave;
        clave.Origen = f.Origen.trimmed().toUpper();
        clave.Destino = f.Destino.trimmed().toUpper();
        clave.Calidad = f.Calidad.trimmed().toUpper();
        clave.FPago = f.FPago.trimmed().toUpper();
        for (const auto& d : celdas) {
            CeldaTramo& celda = *CeldaEditable(d.fila, d.col, p);
            // Replaces the whole cell, so the class and value, and the descriptions and flags
            // further down, must be set after it.
            celda = clave;
            celda.Tipo = d.clase;
            celda.Valor = d.valor;
        }
        // Still valid after the later CeldaEditable call: cells live in fixed chunks that don't
        // move when another chunk is added.
        CeldaTramo& primera = *CeldaEditable(r, c, p);
        primera.OrigenDesc = f.OrigenDesc.trimmed();
        primera.DestinoDesc = f.DestinoDesc.trimmed();
        primera.CalidadDesc = f.CalidadDesc.trimmed();
        // Promocionado reads the values just stored, so this has to follow the loop. A stretch is
        // new only if its three promotion values are zero.
        primera.TramoNuevo = opciones.MarcarNuevos && !Promocionado(r, c, p);
        // This flag lives in the fare cell, not in the first cell of the block.
        CeldaEditable(r + 3, c, p)->TienePromo = f.TienePromo.trimmed() == QLatin1String("1");
        anterior = r;
    }
    if (m_paginas.empty()) {
        // Nothing had a place: an empty page, so the matrix has its shape.
        m_paginas.emplace_back(size_t(Filas()) * size_t(Columnas()));
        m_titulos << QString();
    }
    return resultado;
}

QString MatrizTramos::TituloPagina(int pagina) const
{
    return pagina >= 1 && pagina <= m_titulos.size() ? m_titulos.at(pagina - 1) : QString();
}

const CeldaTramo& MatrizTramos::Celda(int fila, int col, int pagina) const
{
    // One shared empty cell answers for places outside the matrix and for cells not yet written,
    // so reading takes no storage. A reference to it doesn't follow a later write to that place.
    static const CeldaTramo vacia;
    if (!Dentro(fila, col, pagina))
        return vacia;
    const Pagina& p = m_paginas[size_t(pagina - 1)];
    const int lugar = p.lugar[size_t(Indice(fila, col))];
    // The high bits of the place choose the chunk and the low ones the cell in it. Were kBitsTrozo
    // 4, place 37 would be cell 5 of chunk 2.
    return lugar < 0 ? vacia : p.trozos[size_t(lugar >> Pagina::kBitsTrozo)][lugar & ((1 << Pagina::kBitsTrozo) - 1)];
}

CeldaTramo* MatrizTramos::CeldaEditable(int fila, int col, int pagina)
{
    if (!Dentro(fila, col, pagina))
        return nullptr;
    Pagina& p = m_paginas[size_t(pagina - 1)];
    int& lugar = p.lugar[size_t(Indice(fila, col))];
    constexpr int kPorTrozo = 1 << Pagina::kBitsTrozo;
    // A negative place means the cell has no storage yet. It takes the next free one, and a chunk
    // is added when the earlier ones are full. Asking for a cell is enough to create it, whatever
    // is then written.
    if (lugar < 0) {
        if (p.usadas % kPorTrozo == 0)
            p.trozos.push_back(std::make_unique<CeldaTramo[]>(kPorTrozo));
        lugar = p.usadas++;
    }
    return &p.trozos[size_t(lugar >> Pagina::kBitsTrozo)][lugar & (kPorTrozo - 1)];
}

void MatrizTramos::FijarValor(int fila, int col, int pagina, const QString& valor)
{
    if (CeldaTramo* celda = CeldaEditable(fila, col, pagina))
        celda->Valor = valor;
}

Importe MatrizTramos::ValorLinea(int r, int c, int pagina, Linea linea) const
{
    // The line's number is its row offset in the block, so r must be the block's first row.
    return ValoresTramo::DeTexto(Celda(r + int(linea), c, pagina).Valor);
}

bool MatrizTramos::Promocionado(int r, int c, int pagina) const
{
    // Any value other than zero counts, discounts included; the fare line is not looked at.
    for (const Linea l : {Linea::Promocion, Linea::IdaVuelta, Linea::Abierto})
        if (!ValorLinea(r, c, pagina, l).EsCero())
            return true;
    return false;
}

void MatrizTramos::MarcarBloque(int r, int c, int pagina, bool marca)
{
    // Marks the value cells of the three promotion lines, in column c only; the fare line at r + 3
    // is left out.
    for (int fila = r; fila < r + 3; ++fila)
        if (CeldaTramo* celda = CeldaEditable(fila, c, pagina))
            celda->Seleccionado = marca;
}

void MatrizTramos::ParaCadaBloque(Orden orden, const std::function<void(int, int, int)>& hacer) const
{
    for (int p = 1; p <= CantidadPaginas(); ++p) {
        // Each block is visited, with or without a stretch in it, so the callback must filter.
        // With 9 rows and 8 columns this order gives (2,3), (6,3), (2,6), (6,6); the other gives
        // (2,3), (2,6), (6,3), (6,6).
        if (orden == Orden::PorColumnas) {
            for (int c = 3; c <= m_maxCol; c += 3)
                for (int r = 2; r <= m_maxFila; r += 4)
                    hacer(r, c, p);
        } else {
            for (int r = 2; r <= m_maxFila; r += 4)
                for (int c = 3; c <= m_maxCol; c += 3)
                    hacer(r, c, p);
        }
    }
}

int MatrizTramos::Aplicar(Linea linea, Importe valor, const QString& tipo, const QString& sentido, bool soloSinValor)
{
    int escritas = 0;
    ParaCadaBloque(Orden::PorColumnas, [&](int r, int c, int p) {
        if (Celda(r, c, p).Origen.trimmed().isEmpty())
            return;
        const int fila = r + int(linea);
        // Looks only at the line being written: a block with a round trip value can still receive
        // a promotion.
        if (soloSinValor && !ValorLinea(r, c, p, linea).EsCero())
            return;
        // Each block is capped by its own fare: "$" and -80 is stored as -50 where the fare is 50
        // and as -80 where it is 100.
        FijarValor(fila, c, p, ValoresTramo::Guardado(ValoresTramo::ConTope(tipo, valor, Tarifa(r, c, p))));
        FijarValor(fila, c + 1, p, tipo);
        if (linea == Linea::IdaVuelta)
            FijarValor(fila, c + 2, p, sentido);
        ++escritas;
    });
    return escritas;
}

void MatrizTramos::Marcar(bool marca, bool soloNuevos)
{
    ParaCadaBloque(Orden::PorColumnas, [&](int r, int c, int p) {
        if (soloNuevos && !Celda(r, c, p).TramoNuevo)
            return;
        // Marking also unmarks: a block reached here without a promotion loses its mark even when
        // marca is true. With soloNuevos, blocks that aren't new keep theirs.
        MarcarBloque(r, c, p, marca && Promocionado(r, c, p));
    });
}

MatrizTramos::Clave MatrizTramos::ClaveDe(int fila, int col, int pagina) const
{
    const CeldaTramo& celda = Celda(fila, col, pagina);
    // Cargar copies the key to the cells it writes, so most cells of a block will do, but the
    // third column has it only on the round trip line.
    return {celda.Origen, celda.Destino, celda.Calidad, celda.FPago};
}

QList<MatrizTramos::TramoPromocionado> MatrizTramos::TramosPromocionados() const
{
    QList<TramoPromocionado> tramos;
    ParaCadaBloque(Orden::PorColumnas, [&](int r, int c, int p) {
        if (!HayTramo(r, c, p) || !Promocionado(r, c, p))
            return;
        const auto v = [&](int f, int k) { return Celda(f, k, p).Valor; };
        // The values are positional: the key, then promotion and kind, round trip with kind and
        // direction, open return and kind. Amounts go out as the stored text.
        tramos.append({ClaveDe(r, c, p), v(r, c), v(r, c + 1), v(r + 1, c), v(r + 1, c + 1), v(r + 1, c + 2),
                       v(r + 2, c), v(r + 2, c + 1)});
    });
    return tramos;
}

QList<MatrizTramos::Clave> MatrizTramos::TramosMarcados() const
{
    QList<Clave> claves;
    // Goes across the columns of each row of blocks, unlike TramosPromocionados, so the two lists
    // can order the same stretches differently.
    ParaCadaBloque(Orden::PorFilas, [&](int r, int c, int p) {
        if (Marcado(r, c, p))
            claves << ClaveDe(r, c, p);
    });
    return claves;
}
