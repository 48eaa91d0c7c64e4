<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CSeveralDvdsDlg</name>
    <message numerus="yes">
        <source>&quot;%1&quot; holds %n DVDs. Load one of them, or add all of them to the queue with the present preset and output folder.</source>
        <translation>
            <numerusform>&quot;%1&quot; holds %n DVD. Load one of them, or add all of them to the queue with the present preset and output folder.</numerusform>
            <numerusform>&quot;%1&quot; holds %n DVDs. Load one of them, or add all of them to the queue with the present preset and output folder.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ListCommand</name>
    <message numerus="yes">
        <source>%n title(s) under %1 seconds</source>
        <translation>
            <numerusform>%n title(s) under %1 seconds</numerusform>
            <numerusform>%n title(s) under %1 seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n duplicate or scrambled title(s)</source>
        <translation>
            <numerusform>%n duplicate or scrambled title(s)</numerusform>
            <numerusform>%n duplicate or scrambled title(s)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QueueRun</name>
    <message numerus="yes">
        <source>Resuming a queue of %n sources not yet done.</source>
        <translation>
            <numerusform>Resuming a queue of %n sources not yet done.</numerusform>
            <numerusform>Resuming a queue of %n sources not yet done.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResumeCommand</name>
    <message numerus="yes">
        <source>A queue of %n sources:</source>
        <translation>
            <numerusform>A queue of %n sources:</numerusform>
            <numerusform>A queue of %n sources:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunSummary</name>
    <message numerus="yes">
        <source>, %n damaged blocks skipped</source>
        <translation>
            <numerusform>, %n damaged blocks skipped</numerusform>
            <numerusform>, %n damaged blocks skipped</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n titles were converted.</source>
        <translation>
            <numerusform>All %n titles were converted.</numerusform>
            <numerusform>All %n titles were converted.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n titles were converted.</source>
        <translation>
            <numerusform>%1 of %n titles were converted.</numerusform>
            <numerusform>%1 of %n titles were converted.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrackNames</name>
    <message numerus="yes">
        <source>%n channel(s)</source>
        <translation>
            <numerusform>%n channel</numerusform>
            <numerusform>%n channels</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrackTitles</name>
    <message numerus="yes">
        <source>%n channels</source>
        <translation>
            <numerusform>%n channels</numerusform>
            <numerusform>%n channels</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Watch</name>
    <message numerus="yes">
        <source>%n folder(s) for ISO images and DVD folders</source>
        <translation>
            <numerusform>%n folder for ISO images and DVD folders</numerusform>
            <numerusform>%n folders for ISO images and DVD folders</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Taking up what the watch left when it ended: %n source(s).</source>
        <translation>
            <numerusform>Taking up what the watch left when it ended: %n source.</numerusform>
            <numerusform>Taking up what the watch left when it ended: %n sources.</numerusform>
        </translation>
    </message>
</context>
</TS>
