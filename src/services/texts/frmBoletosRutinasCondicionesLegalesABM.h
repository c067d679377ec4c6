#pragma once
// The legal conditions of one company: added (TipoOperacion 0), modified
// (1) or read (2). The counter under the text turns orange past 90 % of the
// 8,000 characters, red past 95 %, and blinks when the text reaches them.

#include "ui/Ventana.h"

class CuadroTexto;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;

class frmBoletosRutinasCondicionesLegalesABM : public Ventana {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(int TipoOperacion MEMBER TipoOperacion)
    Q_PROPERTY(bool Cancelo READ Cancelo)
public:
    enum Operacion { Agregar = 0, Modificar = 1, Consultar = 2 };
    static constexpr int LargoMaximo = 8000;

    explicit frmBoletosRutinasCondicionesLegalesABM(QWidget* padre = nullptr);
    ~frmBoletosRutinasCondicionesLegalesABM() override;

    QString Empresa;
    int TipoOperacion = Agregar;
    bool Cancelo() const { return m_cancelo; }
    int ContadorParpadeo() const { return m_parpadeo; }

    QLabel* lblEmpresa;
    CuadroTexto* txtTexto;
    QFrame* fraContador;
    QLabel* lblCaracteres;
    QLabel* lblDe;
    QLabel* lblMaxChar;
    QLabel* lblDe2;
    QTimer* tmrContador;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;
    QPushButton* cmdSalir;
    QPushButton* cmdCopiarAlPortapapeles;

    bool Design() override;
    void CargarDatosIniciales();
    bool Grabar();
    void Cancelar();
    void tmrContador_Timer();

protected:
    bool Form_Load() override;
    void closeEvent(QCloseEvent* e) override;

private:
    void TextoCambiado();
    void PintarContador(const QColor& fondo);
    void Salir();

    bool m_cancelo = false;
    bool m_saliendo = false;
    int m_parpadeo = 0;
};
